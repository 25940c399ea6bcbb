#pragma once
// The fixture of the editing tests: a loaded main window, with helpers for
// patterned pictures, picture files, real clicks and pixel comparisons.
#include "tests/support/files.h"
#include "tests/support/main_window.h"

#include <string>

// A picture of scrambled colours, a different one for each seed, so that a
// pixel out of place shows.
forms::Picture Pattern(int width, int height, uint32_t seed = 0x100000);
// Pixel (x, y) of a picture, or 0xFF000000 outside it.
uint32_t PixelOf(const forms::Picture& p, int x, int y);
// Pixel (x, y) of a picture box's persistent image, or 0xFF000000 outside it.
uint32_t PixelOf(forms::PictureBox& box, int x, int y);
// Writes a picture as a BMP file; fails the test when it cannot.
void WriteBmp(const forms::Picture& p, const std::wstring& path);
// A left click at (x, y) of a window's client area, as the window system
// delivers it: button down, then up.
void ClickAt(HWND window, int x, int y);

class EditingTest : public MainWindowTest {
protected:
    // The pixels of the map rectangle that differ from the top-left rectangle
    // of the picture of the same size; pixels outside the map are skipped.
    int MapDiffers(const forms::Picture& p, int left, int top, int width, int height);
    // The pixels of the map outside the rectangle that are not `colour`,
    // within the visible surface.
    int ChangedOutside(int left, int top, int width, int height, uint32_t colour);
    const std::wstring& Status() { return main->sbStatusBar.SimpleText(); }
    bool TileModeShown();   // both flags false, "Tile" and the tile mode picture
};
