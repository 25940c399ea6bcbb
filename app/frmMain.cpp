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
    if (forms::MsgBox(L"Do you want to save your map?", MB_YESNO | MB_ICONQUESTION, L"Save?") == IDYES) {
        if (HasFileName) {
            std::wstring error;
            if (forms::SavePicture(Canvas.image(), MapFileName, error))
                forms::MsgBox(L"Map saved as " + MapFileName, MB_OK);
            else
                forms::MsgBox(error, MB_OK | MB_ICONERROR);
        } else {
            mnuFileSaveAs_Click();
        }
    }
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
        snapshotFailureShown_ = false;
        return true;
    }
    // Said once until a snapshot succeeds again, not at every press.
    if (!snapshotFailureShown_) {
        snapshotFailureShown_ = true;
        const std::wstring what = press ? L"Nothing was drawn: the undo snapshot could not be written, and a change "
                                          L"that cannot be undone is not made."
                                        : L"The undo snapshot could not be written; Undo will not work until it can be.";
        forms::MsgBox(what + L"\n\n" + error, MB_OK | MB_ICONWARNING);
    }
    return false;
}
