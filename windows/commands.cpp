// The main window's commands that open the other windows.
#include "app/frmMain.h"

#include "forms/dialogs.h"
#include "windows/frmAbout.h"
#include "windows/frmBrowser.h"
#include "windows/settings.h"

void frmMain::mnuHelpAbout_Click() {
    // A fresh About box each time; the command returns when it is closed.
    frmAbout about;
    about.Show(true, this);
}

void frmMain::mnuViewWebBrowser_Click() {
    // A new, independent window each time, top-level and without an owner;
    // the main window's close unloads those still open.
    auto* browser = new frmBrowser;
    browser->StartingAddress = HomePageAddress;
    if (!browser->Load()) {
        forms::MsgBox(browser->LoadError(), MB_OK | MB_ICONEXCLAMATION);
        delete browser;
        return;
    }
    browser->DeleteWhenUnloaded();
    browser->Show();
}
