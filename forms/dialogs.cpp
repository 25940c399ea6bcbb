#include "forms/dialogs.h"

#include "forms/form.h"
#include "forms/system_error.h"
#include "forms/system_library.h"

#include <commdlg.h>
#include <vector>

namespace forms {

namespace {

// The common dialog library is loaded when a dialog first opens: start-up
// needs none, and loading it with the program costs every start its time.
// Returns null, and the reason in `error`, when the library or the function
// is missing.
template <class Function>
Function* CommonDialogFunction(const char* name, std::wstring& error) {
    DWORD failure = 0;
    auto* found = SystemLibraryFunction<Function>(L"comdlg32.dll", name, failure);
    if (!found)
        error = L"The common dialog library (comdlg32.dll) or its " + std::wstring(name, name + lstrlenA(name)) +
                L" cannot be loaded.\n" + SystemErrorMessage(failure);
    return found;
}

class RealDialogs : public DialogService {
public:
    int Message(HWND owner, const std::wstring& text, const std::wstring& title, UINT style) override {
        return MessageBoxW(owner, text.c_str(), title.c_str(), style);
    }

    bool File(HWND owner, const FileDialogRequest& r, std::wstring& chosen) override {
        // "A|B|C|D" becomes "A\0B\0C\0D\0\0".
        std::wstring filter = r.filter;
        for (auto& c : filter)
            if (c == L'|') c = L'\0';
        filter.push_back(L'\0');
        filter.push_back(L'\0');
        std::vector<wchar_t> name(32768, L'\0');
        r.fileName.copy(name.data(), name.size() - 1);
        OPENFILENAMEW ofn = {};
        ofn.lStructSize = sizeof(ofn);
        ofn.hwndOwner = owner;
        ofn.lpstrFilter = filter.c_str();
        ofn.nFilterIndex = 1;
        ofn.lpstrFile = name.data();
        ofn.nMaxFile = static_cast<DWORD>(name.size());
        ofn.lpstrTitle = r.title.empty() ? nullptr : r.title.c_str();
        ofn.Flags = r.flags | OFN_EXPLORER | OFN_HIDEREADONLY;
        // The dialog may move the current directory to the folder the user
        // browsed to; files named relative to it (the undo snapshot) stay put.
        std::vector<wchar_t> cwd(32768, L'\0');
        const bool keep = GetCurrentDirectoryW(DWORD(cwd.size()), cwd.data()) != 0;
        std::wstring error;
        auto* show = r.kind == FileDialogKind::Open
                         ? CommonDialogFunction<decltype(GetOpenFileNameW)>("GetOpenFileNameW", error)
                         : CommonDialogFunction<decltype(GetSaveFileNameW)>("GetSaveFileNameW", error);
        if (!show) return Unavailable(owner, error);
        const BOOL ok = show(&ofn);
        if (keep) SetCurrentDirectoryW(cwd.data());
        if (!ok) return false;
        chosen = name.data();
        return true;
    }

    bool Printer(HWND owner) override {
        PRINTDLGW pd = {};
        pd.lStructSize = sizeof(pd);
        pd.hwndOwner = owner;
        pd.Flags = PD_PRINTSETUP;
        std::wstring error;
        auto* show = CommonDialogFunction<decltype(PrintDlgW)>("PrintDlgW", error);
        if (!show) return Unavailable(owner, error);
        const BOOL ok = show(&pd);
        const Global mode(pd.hDevMode), names(pd.hDevNames);   // nothing here keeps the choice
        return ok != FALSE;
    }

private:
    // A dialog that cannot be shown is told as an error and counts as cancelled.
    bool Unavailable(HWND owner, const std::wstring& error) {
        Message(owner, L"The dialog cannot be shown.\n\n" + error, App::Title, MB_OK | MB_ICONERROR);
        return false;
    }
};

RealDialogs g_real;
DialogService* g_service = &g_real;

HWND ActiveOwner() {
    HWND active = GetActiveWindow();
    if (active) return active;
    for (auto it = Forms().rbegin(); it != Forms().rend(); ++it)
        if ((*it)->Visible()) return (*it)->hWnd();
    return nullptr;
}

} // namespace

DialogService& Dialogs() { return *g_service; }

DialogService* SetDialogService(DialogService* service) {
    DialogService* before = g_service;
    g_service = service ? service : &g_real;
    return before;
}

int MsgBox(const std::wstring& text, UINT style, const std::wstring& title) {
    return Dialogs().Message(ActiveOwner(), text, title.empty() ? App::Title : title, style);
}

bool CommonDialog::ShowFile(FileDialogKind kind) {
    FileDialogRequest r;
    r.kind = kind;
    r.title = DialogTitle;
    r.filter = Filter;
    r.fileName = FileName;
    r.flags = Flags;
    std::wstring chosen;
    if (!Dialogs().File(Owner ? Owner : ActiveOwner(), r, chosen) || chosen.empty()) return false;
    FileName = chosen;
    return true;
}

bool CommonDialog::ShowOpen() { return ShowFile(FileDialogKind::Open); }
bool CommonDialog::ShowSave() { return ShowFile(FileDialogKind::Save); }
bool CommonDialog::ShowPrinter() { return Dialogs().Printer(Owner ? Owner : ActiveOwner()); }

} // namespace forms
