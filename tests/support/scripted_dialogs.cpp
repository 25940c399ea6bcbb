/*
 * Records each request before answering it from the front of its queue, so a test can check what
 * was asked even when no answer was scripted.
 */
#include "tests/support/scripted_dialogs.h"

int ScriptedDialogs::Message(HWND, const std::wstring& text, const std::wstring& title, UINT style) {
    messages.push_back({text, title, style});
    if (!answers.empty()) {
        const int a = answers.front();
        answers.pop_front();
        return a;
    }
    // Masks off icon and default-button flags, leaving the button set to compare.
    const UINT buttons = style & MB_TYPEMASK;
    return buttons == MB_YESNO || buttons == MB_YESNOCANCEL ? IDNO : IDOK;
}

bool ScriptedDialogs::File(HWND, const forms::FileDialogRequest& request, std::wstring& chosen) {
    fileRequests.push_back(request);
    if (files.empty()) return false;
    chosen = files.front();
    files.pop_front();
    // An empty entry is used up too, but reports a cancelled dialog.
    return !chosen.empty();
}

bool ScriptedDialogs::Printer(HWND) {
    ++printerRequests;
    if (printer.empty()) return false;
    const bool ok = printer.front();
    printer.pop_front();
    return ok;
}
