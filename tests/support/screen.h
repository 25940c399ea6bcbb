#pragma once
// What the screen really shows of a window: its pixels copied from the screen
// DC once the window has handled its pending paint messages. (PrintWindow
// would make the window paint itself anew and so hide a repaint it missed.)
// Works on the windows of this process and of another one alike.
#include "forms/picture.h"

#include <gtest/gtest.h>
#include <windows.h>

namespace screen {

// Puts the window's top-level window in front of the others on the desktop,
// so that no other program's window covers it.
void BringToFront(HWND window);

// The window's client area as the screen shows it, read once neither the
// window nor any window inside it has anything left to repaint (this
// process's own messages are handled meanwhile).
forms::Picture ClientArea(HWND window);

// Whether the screen shows `expected` at (x, y) of the window's client area,
// pixel for pixel. A screen that is still catching up is read again for a
// moment; a repaint that never comes fails.
testing::AssertionResult Shows(HWND window, int x, int y, const forms::Picture& expected);

// The rectangle of `child` in `window`'s client coordinates.
RECT RectIn(HWND window, HWND child);

} // namespace screen
