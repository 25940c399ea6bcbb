#pragma once
// Helpers of the window tests: a client size, and the message loop.
#include "forms/form.h"

#include <windows.h>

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

