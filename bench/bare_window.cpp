// The yardstick of start-up: the barest Win32 program with one window, shown
// as soon as it exists. Given a number, it first fills the window with that
// many plain child windows (what the window system itself costs per control).
// It runs until it is closed or ended.
#include <windows.h>

#include <cstdlib>

namespace {
LRESULT CALLBACK Proc(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (m == WM_DESTROY) PostQuitMessage(0);
    return DefWindowProcW(h, m, w, l);
}
} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR command, int) {
    WNDCLASSEXW wc = {};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = &Proc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = L"BareWindow";
    RegisterClassExW(&wc);
    WNDCLASSEXW child = wc;
    child.lpszClassName = L"BareChild";
    child.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    RegisterClassExW(&child);
    HWND h = CreateWindowExW(0, L"BareWindow", L"Bare", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CW_USEDEFAULT,
                             CW_USEDEFAULT, 785, 533, nullptr, nullptr, instance, nullptr);
    const int children = std::atoi(command);
    for (int i = 0; i < children && i < 1000; ++i)
        CreateWindowExW(0, L"BareChild", L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 8 + (i % 6) * 24,
                        40 + (i / 6 % 20) * 24, 25, 25, h, nullptr, instance, nullptr);
    ShowWindow(h, SW_SHOW);
    UpdateWindow(h);
    MSG m;
    while (GetMessageW(&m, nullptr, 0, 0) > 0) {
        TranslateMessage(&m);
        DispatchMessageW(&m);
    }
    return 0;
}
