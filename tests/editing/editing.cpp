/*
 * Makes, saves and reads back pictures pixel by pixel, and clicks windows by sending messages. The
 * comparison methods count wrong pixels instead of stopping at the first, so 0 means a match. A
 * read outside an image gives 0xFF000000, a value that Pattern cannot produce, and MapDiffers
 * relies on that mark to skip pixels outside the map.
 */
#include "tests/editing/editing.h"

#include "handles/owned.h"

#include <algorithm>

forms::Picture Pattern(int width, int height, uint32_t seed) {
    auto b = forms::Bitmap::Create(width, height, 0);
    if (!b) return {};
    // GDI batches drawing calls; the flush completes them before the pixels are touched directly.
    GdiFlush();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Unsigned arithmetic wraps, so large x and y are fine; the mask keeps the top byte
            // zero.
            uint32_t v = seed + uint32_t(x) * 0x9E3779B1u + uint32_t(y) * 0x85EBCA77u;
            v ^= v >> 15;
            b->row(y)[x] = v & 0xFFFFFFu;
        }
    return forms::Picture(std::move(b));
}

uint32_t PixelOf(const forms::Picture& p, int x, int y) {
    const forms::Bitmap* b = p.bitmap();
    if (!b || x < 0 || y < 0 || x >= b->width() || y >= b->height()) return 0xFF000000u;
    GdiFlush();
    return b->row(y)[x];
}

uint32_t PixelOf(forms::PictureBox& box, int x, int y) {
    forms::Bitmap& b = box.image();
    if (x < 0 || y < 0 || x >= b.width() || y >= b.height()) return 0xFF000000u;
    GdiFlush();
    return b.row(y)[x];
}

void WriteBmp(const forms::Picture& p, const std::wstring& path) {
    std::wstring error;
    ASSERT_TRUE(forms::SavePicture(p, path, error)) << Narrow(error);
}

void ClickAt(HWND window, int x, int y) {
    SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    SendMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
}

int EditingTest::MapDiffers(const forms::Picture& p, int left, int top, int width, int height) {
    // Only the part that lies on the map's image can be compared.
    width = std::min(width, main->Canvas.image().width() - left);
    // A rectangle that starts beyond the image gives a size of zero or less; the loops then do not
    // run and the result is 0.
    height = std::min(height, main->Canvas.image().height() - top);
    int differ = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const uint32_t m = MapPixel(left + x, top + y);
            if (m != 0xFF000000u && m != PixelOf(p, x, y)) ++differ;
        }
    return differ;
}

int EditingTest::ChangedOutside(int left, int top, int width, int height, uint32_t colour) {
    int changed = 0;
    const int w = main->Canvas.ScaleWidth(), h = main->Canvas.ScaleHeight();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool inside = x >= left && x < left + width && y >= top && y < top + height;
            if (!inside && MapPixel(x, y) != colour) ++changed;
        }
    return changed;
}

bool EditingTest::TileModeShown() {
    return main->WallMode == 0 && main->DoorMode == 0 && main->lbMode.Caption() == L"Tile" &&
           main->WallButton.GetPicture() == main->pbTilemode.GetPicture();
}
