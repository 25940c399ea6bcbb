// Map files and undo: Open, Save, Save As and one step of Undo.
#include "app/frmMain.h"
#include "editor/paths.h"
#include "forms/busy_pointer.h"
#include "handles/owned.h"

namespace {
const wchar_t kMapFilter[] = L"Map files (*.bmp)|*.bmp";

// A directory search for the name, as for files with normal attributes.
bool FileExists(const std::wstring& path) {
    // A folder with that name counts as no file, so Save As asks its question only about real
    // files.
    WIN32_FIND_DATAW data;
    const handles::FileSearch search(FindFirstFileW(path.c_str(), &data));
    if (!search) return false;
    return (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}
} // namespace

void frmMain::mnuFileOpen_Click() {
    dlgCommonDialog.DialogTitle = L"Open";
    dlgCommonDialog.CancelError = false;
    dlgCommonDialog.Filter = kMapFilter;
    if (!dlgCommonDialog.ShowOpen()) return;
    std::wstring error;
    // The picture is loaded before the surface is touched, so a file that fails to load leaves the
    // current map as it was. An empty picture is the sign of failure.
    const forms::Picture map = forms::LoadPicture(dlgCommonDialog.FileName, error);
    if (map.empty()) {
        forms::MsgBox(error, MB_OK | MB_ICONERROR);
        return;
    }
    Canvas.SetPicture(map);
}

void frmMain::mnuFileSave_Click() {
    // Zero until a Save As succeeds, and zero again after File > New, so an unnamed map goes
    // through the dialog.
    if (!HasFileName) {
        mnuFileSaveAs_Click();
        return;
    }
    std::wstring error;
    if (!forms::SavePicture(Canvas.image(), MapFileName, error)) {
        forms::MsgBox(error, MB_OK | MB_ICONERROR);
        return;
    }
    forms::MsgBox(L"Map saved as " + MapFileName, MB_OK);
}

void frmMain::mnuFileSaveAs_Click() {
    dlgCommonDialog.FileName = MapFileName;
    dlgCommonDialog.DialogTitle = L"Save As";
    dlgCommonDialog.CancelError = false;
    dlgCommonDialog.Filter = kMapFilter;
    if (!dlgCommonDialog.ShowSave()) return;
    const std::wstring path = dlgCommonDialog.FileName;  // no extension added
    // The question comes only when the file exists, and any answer but Yes, closing the box
    // included, leaves the disk untouched.
    if (FileExists(path) &&
        forms::MsgBox(L"File already exists. Are you sure?", MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON1,
                      L"Warning") != IDYES)
        return;
    std::wstring error;
    if (!forms::SavePicture(Canvas.image(), path, error)) {
        forms::MsgBox(error, MB_OK | MB_ICONERROR);
        return;
    }
    // The name is taken over only after the picture is written, so a failed or cancelled Save As
    // keeps the earlier name for the next Save.
    MapFileName = path;
    HasFileName = -1;
    SetCaption(L"Grimplan - " + FileNamePart(path));
}

void frmMain::mnuEditUndo_Click() {
    std::wstring error;
    {
        // Lives in its own block so that its destructor runs on the early return as well as before
        // the message below.
        const forms::BusyPointer busy(*this, Canvas);
        const forms::Picture snapshot = forms::LoadPicture(kUndoFile, error);
        if (!snapshot.empty()) {
            Canvas.SetPicture(snapshot);
            // There is a single snapshot, so Undo goes off once it is used; the next drawing event
            // turns it on again. A failed load leaves it on.
            SetUndoAvailable(false);
            return;
        }
    }
    // The pointers are back before the message shows.
    forms::MsgBox(L"The last step cannot be undone.\n\n" + error, MB_OK | MB_ICONWARNING);
}
