#pragma once
// Message boxes and the common dialog go through one seam: the program uses the
// real ones, tests put in a scripted service that answers and records.
#include <windows.h>
#include <string>

namespace forms {

enum class FileDialogKind { Open, Save };

struct FileDialogRequest {
    FileDialogKind kind = FileDialogKind::Open;
    std::wstring title;
    std::wstring filter;      // "Description|pattern|Description|pattern"
    std::wstring fileName;    // shown at first
    DWORD flags = 0;
};

class DialogService {
public:
    virtual ~DialogService() = default;
    // Returns IDOK, IDYES, IDNO, IDCANCEL ... as MessageBox does.
    virtual int Message(HWND owner, const std::wstring& text, const std::wstring& title, UINT style) = 0;
    // Returns true and the chosen path, or false when the user cancelled.
    virtual bool File(HWND owner, const FileDialogRequest& request, std::wstring& chosen) = 0;
    // Returns true when the user confirmed the printer dialog.
    virtual bool Printer(HWND owner) = 0;
};

DialogService& Dialogs();
// Replaces the service (null puts the real one back); returns the one before.
DialogService* SetDialogService(DialogService* service);

// A message box; an empty title shows the application's title.
int MsgBox(const std::wstring& text, UINT style = MB_OK, const std::wstring& title = L"");

// The common dialog control: its settings stay between uses.
class CommonDialog {
public:
    std::wstring DialogTitle;
    std::wstring Filter;
    std::wstring FileName;    // left from the last use until a new choice replaces it
    bool CancelError = false;
    DWORD Flags = 0;
    HWND Owner = nullptr;

    // Each returns true when the user chose; a cancel returns false (with
    // CancelError set, the caller treats that as the dialog's cancel error).
    bool ShowOpen();
    bool ShowSave();
    bool ShowPrinter();

private:
    bool ShowFile(FileDialogKind kind);
};

} // namespace forms
