#pragma once
// A dialog service for in-process tests: answers message boxes and file
// dialogs from a script and records what was asked.
#include "forms/dialogs.h"

#include <deque>
#include <string>
#include <vector>

struct AskedMessage {
    std::wstring text, title;
    UINT style;
};

class ScriptedDialogs : public forms::DialogService {
public:
    ScriptedDialogs() { previous_ = forms::SetDialogService(this); }
    ~ScriptedDialogs() override { forms::SetDialogService(previous_); }

    // Answers, used in order; a message box without a scripted answer gets
    // IDOK (or IDNO for a question), a file dialog is cancelled.
    std::deque<int> answers;
    std::deque<std::wstring> files;   // an empty entry cancels
    std::deque<bool> printer;

    std::vector<AskedMessage> messages;
    std::vector<forms::FileDialogRequest> fileRequests;
    int printerRequests = 0;

    int Message(HWND, const std::wstring& text, const std::wstring& title, UINT style) override;
    bool File(HWND, const forms::FileDialogRequest& request, std::wstring& chosen) override;
    bool Printer(HWND) override;

private:
    forms::DialogService* previous_;
};
