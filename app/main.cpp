// The start procedure: splash, main window, wait, main window shown.
#include "app/frmMain.h"
#include "app/frmSplash.h"
#include "app/title.h"

#include <commctrl.h>
#include <ole2.h>

namespace {

// The main window that the start procedure creates; there is exactly one.
frmMain* MainForm = nullptr;

void Main() {
    auto* splash = new frmSplash;
    splash->Show();
    splash->Refresh();

    MainForm = new frmMain;
    if (!MainForm->Load()) {
        forms::MsgBox(MainForm->LoadError(), MB_OK | MB_ICONERROR);
        splash->Unload();
        forms::App::DeleteLater(splash);
        forms::App::DeleteLater(MainForm);
        return;
    }

    // The splash stays up while the count runs; no messages are handled.
    for (volatile long i = 1; i <= 9000000; i = i + 1) {
    }

    splash->Unload();
    forms::App::DeleteLater(splash);
    MainForm->Show();
}

} // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    forms::App::Title = kProgramTitle;
    OleInitialize(nullptr);
    INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_BAR_CLASSES | ICC_TAB_CLASSES | ICC_WIN95_CLASSES};
    InitCommonControlsEx(&icc);
    Main();
    const int code = forms::App::Run();
    OleUninitialize();
    return code;
}
