#include <windows.h>

// Holds a window on the desktop and sleeps until the session ends.
int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    HWND w = CreateWindowExW(0, L"STATIC", L"keepalive", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    MSG m;
    while (GetMessageW(&m, nullptr, 0, 0) > 0) DispatchMessageW(&m);
    DestroyWindow(w);
    return 0;
}
