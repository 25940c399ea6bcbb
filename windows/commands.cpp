// The main window's commands that open the other windows.
#include "app/frmMain.h"

void frmMain::mnuHelpAbout_Click() {}
void frmMain::mnuViewWebBrowser_Click() {}
