#pragma once
// Where the window system enters our code: the window classes, each
// registered once, and the guard around every window procedure, subclass
// procedure and timer callback. What escapes a handler is told to the user,
// naming the action that failed; the program goes on.
#include <windows.h>

#include <exception>
#include <string>

namespace forms {

struct WindowClass {
    const wchar_t* kind;           // the class name after the program's title: L"Form" for "<title>Form"
    WNDPROC proc;
    UINT style = 0;
    bool arrowCursor = true;       // else the window sets its pointer itself
    HBRUSH background = nullptr;
};
// Registers the class for this module under the program's title (App::Title)
// followed by its kind, and returns that name; later calls for the same name
// register nothing.
std::wstring RegisterWindowClass(const WindowClass& c);

// The action a window message stands for, in a user's words ("a mouse press",
// "the button \"Load...\"").
std::wstring ActionOf(HWND h, UINT message, WPARAM w, LPARAM l);

// Tells the user that `action` was stopped by `error`. An error that comes
// while that message is up is not shown on its own: it is counted, and one
// message after the first names how many there were and the last of them.
void ReportFailure(const std::wstring& action, std::exception_ptr error) noexcept;

// Runs a window procedure's body; when it throws, the user is told and the
// message gets `fallback` (the default handling) instead.
template <typename Body, typename Fallback>
LRESULT Guarded(HWND h, UINT m, WPARAM w, LPARAM l, Body&& body, Fallback&& fallback) noexcept {
    try {
        return body();
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        std::wstring action;
        try {
            action = ActionOf(h, m, w, l);
        } catch (...) {
        }
        ReportFailure(action, error);
    }
    return fallback();
}

// Runs a callback that is not a window procedure (a timer, an event sink).
template <typename Body>
void Guarded(const wchar_t* action, Body&& body) noexcept {
    try {
        body();
    } catch (...) {
        ReportFailure(action, std::current_exception());
    }
}

} // namespace forms
