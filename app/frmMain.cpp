// The main window's life: creation, load, layout and close.
#include "app/frmMain.h"

#include "forms/dialogs.h"

#include <algorithm>

const wchar_t* const frmMain::kUndoFile = L"gptmp.~mp";

void frmMain::Form_Initialize() {
    CurFrame1 = 1;
    CurFrame2 = 1;
    WallMode = 0;
    HasFileName = 0;
}

void frmMain::Form_Load() {
    Tethrin1.SetFormhwnd(hWnd());
    Tethrin1.SetEnabled(true);
    Label2.SetCaption(L"Floor");
    TileSetSelector.SetListIndex(0);
    Picture1.SetPicture(PaletteBox(L"pbfloor")->GetPicture());
    Picture1.SetWidth(20);
    Picture1.SetHeight(20);
    // The first snapshot: a blank surface. Start-up goes on without it if it
    // cannot be written.
    WriteSnapshot(false);
}

void frmMain::Form_Resize() {
    // A step whose result is below zero (a minimized window) is not applied.
    const float width = ScaleWidth() - (TabStrip1.Left() + TabStrip1.Width() + 4) - 2;
    if (width >= 0) Canvas.SetWidth(width);
    const float bars = tbToolBar.Top() + tbToolBar.Height();
    const float height = ScaleHeight() - bars - (sbStatusBar.Visible() ? 22 : 4);
    if (height >= 0) Canvas.SetHeight(height);
}

void frmMain::Form_Unload(int&) {
    // Each step runs whatever became of the one before; closing cannot be cancelled.
    if (forms::MsgBox(L"Do you want to save your map?", MB_YESNO | MB_ICONQUESTION, L"Save?") == IDYES)
        mnuFileSave_Click();   // to the known name, or through Save As
    Tethrin1.SetEnabled(false);
    auto& forms = forms::Forms();
    while (forms.size() > 1 && forms.back() != this) {
        forms::Form* last = forms.back();
        last->Unload();
        if (!forms.empty() && forms.back() == last) break;  // it refused to go
    }
    DeleteFileW(kUndoFile);
}

bool frmMain::WriteSnapshot(bool press) {
    std::wstring error;
    if (forms::SavePicture(Canvas.image(), kUndoFile, error)) {
        // Drawing works again: the line stops saying that it is blocked.
        if (snapshotBlocked_ && sbStatusBar.SimpleText() == blockedStatus_) SetStatusText(statusBeforeBlock_);
        snapshotBlocked_ = false;
        blockedStatus_.clear();
        return true;
    }
    if (press) {
        // Each stopped press says why on the status line.
        const size_t reason = error.find(L'\n');
        const std::wstring status = L"Nothing drawn: the undo snapshot " + std::wstring(kUndoFile) +
                                    L" cannot be written." +
                                    (reason == std::wstring::npos ? L"" : L" " + error.substr(reason + 1));
        if (sbStatusBar.SimpleText() != blockedStatus_) statusBeforeBlock_ = sbStatusBar.SimpleText();
        blockedStatus_ = status;
        SetStatusText(status);
    }
    // The message box comes once, when drawing becomes blocked.
    if (!snapshotBlocked_) {
        snapshotBlocked_ = true;
        forms::MsgBox(L"Drawing is blocked until the undo snapshot can be written: a press draws nothing while "
                      L"its change could not be undone.\n\n" + error,
                      MB_OK | MB_ICONWARNING);
    }
    return false;
}
