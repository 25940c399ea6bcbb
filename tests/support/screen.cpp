/*
 * Compares what a window shows on the screen with an expected picture. Shows takes a fresh
 * ClientArea shot on each try, and ClientArea first pumps messages until no repaint is pending,
 * then copies the pixels from the screen DC. Since the copy comes from the desktop, a window
 * covering the target would be captured instead, so tests call BringToFront beforehand.
 */
#include "tests/support/screen.h"

#include "forms/form.h"
#include "handles/owned.h"

#include <cstring>

namespace screen {

namespace {

// Callback for EnumChildWindows: sets the bool behind the LPARAM at the first visible window with
// an update region, and returns FALSE to end the enumeration there.
BOOL CALLBACK AnyUpdate(HWND h, LPARAM l) {
    if (IsWindowVisible(h) && GetUpdateRect(h, nullptr, FALSE)) {
        *reinterpret_cast<bool*>(l) = true;
        return FALSE;
    }
    return TRUE;
}

bool PaintPending(HWND window) {
    // With no rectangle to fill, GetUpdateRect just tells whether an update region exists; FALSE
    // keeps it from erasing the background.
    bool pending = GetUpdateRect(window, nullptr, FALSE) != FALSE;
    if (!pending) EnumChildWindows(window, &AnyUpdate, reinterpret_cast<LPARAM>(&pending));
    return pending;
}

// Handles this process's messages and waits for the window's thread, until
// nothing of the window waits to be painted (at most about 3 s).
void WaitPainted(HWND window) {
    // The unsigned difference of two tick counts stays right even when the counter wraps to zero
    // in between.
    const DWORD start = GetTickCount();
    do {
        forms::App::DoEvents();
        DWORD_PTR ignored = 0;
        // Returns once the window's thread has handled what was sent before it.
        SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, 2000, &ignored);
        if (!PaintPending(window)) break;
        Sleep(10);
    } while (GetTickCount() - start < 3000);
    GdiFlush();
}

std::string Hex(uint32_t v) {
    char text[16];
    snprintf(text, sizeof text, "%06X", v & 0xFFFFFFu);
    return text;
}

} // namespace

void BringToFront(HWND window) {
    HWND top = GetAncestor(window, GA_ROOT);
    SetWindowPos(top, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    SetForegroundWindow(top);
}

forms::Picture ClientArea(HWND window) {
    WaitPainted(window);
    RECT c = {};
    GetClientRect(window, &c);
    POINT origin = {0, 0};
    ClientToScreen(window, &origin);
    // An empty client area still gives a picture of 1 by 1 pixel.
    auto shot = forms::Bitmap::Create(c.right > 0 ? c.right : 1, c.bottom > 0 ? c.bottom : 1, 0);
    if (!shot) return {};
    {
        // The scope ends before the pixels are read: the bitmap is deselected first, then the
        // memory DC goes, then the screen DC.
        const handles::ScreenDC screen;
        const handles::MemoryDC memory(CreateCompatibleDC(screen.get()));
        const handles::Selected target(memory.get(), shot->handle());
        BitBlt(memory.get(), 0, 0, shot->width(), shot->height(), screen.get(), origin.x, origin.y, SRCCOPY);
    }
    GdiFlush();
    // The top byte of a copied pixel carries no colour, so it is cleared before anything is
    // compared.
    for (int y = 0; y < shot->height(); ++y)
        for (int x = 0; x < shot->width(); ++x) shot->row(y)[x] &= 0xFFFFFFu;
    return forms::Picture(std::move(shot));
}

testing::AssertionResult Shows(HWND window, int x, int y, const forms::Picture& expected) {
    if (!expected.bitmap()) return testing::AssertionFailure() << "no picture to compare with";
    const DWORD start = GetTickCount();
    for (;;) {
        const forms::Picture shot = ClientArea(window);
        const forms::Bitmap* s = shot.bitmap();
        const forms::Bitmap& e = *expected.bitmap();
        int wrong = 0, firstX = -1, firstY = -1;
        uint32_t seen = 0, wanted = 0;
        for (int j = 0; j < e.height(); ++j)
            for (int i = 0; i < e.width(); ++i) {
                const int sx = x + i, sy = y + j;
                const bool inside = s && sx >= 0 && sy >= 0 && sx < s->width() && sy < s->height();
                // A place outside the shot gets a value no masked pixel can equal, so an expected
                // picture that hangs over the edge counts as wrong there.
                const uint32_t got = inside ? s->row(sy)[sx] : 0xFF000000u;
                if (got == (e.row(j)[i] & 0xFFFFFFu)) continue;
                if (wrong++ == 0) {
                    firstX = sx;
                    firstY = sy;
                    seen = got;
                    wanted = e.row(j)[i];
                }
            }
        if (wrong == 0) return testing::AssertionSuccess();
        // The time is checked after a failed comparison, so even a slow first shot is compared
        // once.
        if (GetTickCount() - start > 1500)
            return testing::AssertionFailure()
                   << wrong << " of " << e.width() * e.height() << " pixels differ on screen; the first at ("
                   << firstX << ", " << firstY << ") shows " << Hex(seen) << " instead of " << Hex(wanted);
        Sleep(50);
    }
}

RECT RectIn(HWND window, HWND child) {
    RECT r = {};
    GetWindowRect(child, &r);
    // Passing both corners as two points converts the whole rectangle in one call.
    MapWindowPoints(HWND_DESKTOP, window, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

} // namespace screen
