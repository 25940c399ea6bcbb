// The command surface: toolbar dispatch, status line, Undo availability and
// the commands of the File, View, Tools and Help menus that no other subject owns.
#include "app/frmMain.h"

#include "forms/dialogs.h"
#include "forms/system_error.h"

void frmMain::tbToolBar_ButtonClick(const forms::Toolbar::Button& Button) {
    // Exact, case-sensitive keys; the first that matches runs, any other runs nothing.
    const std::wstring& key = Button.key;
    try {
        if (key == L"New") mnuFileNew_Click();
        else if (key == L"Open") mnuFileOpen_Click();
        else if (key == L"Save") mnuFileSave_Click();
        else if (key == L"Print") mnuFilePrint_Click();
        else if (key == L"Undo") mnuEditUndo_Click();
        else if (key == L"Redo") mnuEditRedo_Click();
        else if (key == L"Cut") mnuEditCut_Click();
        else if (key == L"Copy") mnuEditCopy_Click();
        else if (key == L"Paste") mnuEditPaste_Click();
    } catch (...) {
        // An error that escapes a command run from the toolbar is dropped
        // without a message; the commands tell the user of their own failures.
    }
}

void frmMain::SetStatusText(const std::wstring& text) { sbStatusBar.SetSimpleText(text); }

void frmMain::SetUndoAvailable(bool on) {
    tbToolBar.SetEnabled(kUndoButton, on);
    menu.SetEnabled(MainMenu::mnuEditUndo, on);
}

void frmMain::mnuViewStatusBar_Click() {
    const bool shown = !menu.Checked(MainMenu::mnuViewStatusBar);
    menu.SetChecked(MainMenu::mnuViewStatusBar, shown);
    sbStatusBar.SetVisible(shown);
    LayoutDocked();   // the bar may come back into a window that changed size meanwhile
    Form_Resize();
}

void frmMain::mnuViewRefresh_Click() { Canvas.Refresh(); }

void frmMain::mnuFileExit_Click() { Unload(); }

void frmMain::mnuFilePageSetup_Click() {
    dlgCommonDialog.DialogTitle = L"Page Setup";
    dlgCommonDialog.CancelError = true;
    // Nothing chosen is kept; a cancel is dropped.
    dlgCommonDialog.ShowPrinter();
}

void frmMain::mnuToolsOptions_Click() { forms::MsgBox(L"Not in v1.0.0", MB_OK); }

void frmMain::ShowHelpMessage(UINT command) {
    if (HelpFile.empty()) {
        forms::MsgBox(L"Unable to display Help Contents. There is no Help associated with this project.",
                      MB_OK | MB_ICONINFORMATION, Caption());
        return;
    }
    const int n = WideCharToMultiByte(CP_ACP, 0, HelpFile.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string ansi(static_cast<size_t>(n > 0 ? n : 1), '\0');
    WideCharToMultiByte(CP_ACP, 0, HelpFile.c_str(), -1, &ansi[0], n, nullptr, nullptr);
    static const WORD emptyKeyword = 0;
    SetLastError(0);
    if (!WinHelpA(hWnd(), ansi.c_str(), command, reinterpret_cast<ULONG_PTR>(&emptyKeyword)) && GetLastError())
        forms::MsgBox(forms::SystemErrorMessage(GetLastError()), MB_OK);
}

void frmMain::mnuHelpContents_Click() { ShowHelpMessage(HELP_CONTENTS); }
void frmMain::mnuHelpSearchForHelpOn_Click() { ShowHelpMessage(HELP_PARTIALKEY); }
