#pragma once
// Helpers of the window tests: a client size, the keyboard's state, the
// message loop, and an options dialog opened for a test.
#include "forms/form.h"
#include "tests/support/scripted_dialogs.h"
#include "windows/frmOptions.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <memory>

// Gives a window the client size a test needs.
inline void SetClientSize(HWND window, int width, int height) {
    RECT r = {0, 0, width, height};
    AdjustWindowRectEx(&r, DWORD(GetWindowLongW(window, GWL_STYLE)), GetMenu(window) != nullptr,
                       DWORD(GetWindowLongW(window, GWL_EXSTYLE)));
    SetWindowPos(window, nullptr, 0, 0, r.right - r.left, r.bottom - r.top, SWP_NOMOVE | SWP_NOZORDER);
}

// Handles the program's messages for about `ms` milliseconds, or until `done`.
template <class Done>
bool PumpUntil(Done done, int ms = 3000) {
    const DWORD end = GetTickCount() + DWORD(ms);
    while (!done()) {
        if (GetTickCount() > end) return false;
        forms::App::DoEvents();
        Sleep(5);
    }
    return true;
}


// The state of Shift, Ctrl and Alt as the message loop and key preview read it.
inline void SetKeys(bool shift, bool ctrl, bool alt = false) {
    BYTE keys[256];
    GetKeyboardState(keys);
    keys[VK_SHIFT] = shift ? 0x80 : 0;
    keys[VK_CONTROL] = ctrl ? 0x80 : 0;
    keys[VK_MENU] = alt ? 0x80 : 0;
    SetKeyboardState(keys);
}

// The options dialog shown for each test, its messages scripted; unloaded and
// the keys let go afterwards.
class OpenOptions : public testing::Test {
protected:
    void SetUp() override {
        options = std::make_unique<frmOptions>();
        options->Show();
    }
    void TearDown() override {
        if (options->Loaded()) options->Unload();
        options.reset();
        SetKeys(false, false, false);
        forms::App::DoEvents();
    }
    ScriptedDialogs dialogs;
    std::unique_ptr<frmOptions> options;
};
