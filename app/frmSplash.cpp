#include "app/frmSplash.h"

#include "app/resources.h"
#include "handles/owned.h"

frmSplash::frmSplash() {
    Design d;
    d.style = WS_POPUP | WS_BORDER;   // thin fixed border, no title bar
    d.exStyle = WS_EX_TOOLWINDOW;     // not in the taskbar
    d.scale = forms::ScaleMode::Twips;
    d.clientWidth = 6825;
    d.clientHeight = 2925;
    d.centerScreen = true;
    SetDesign(d);
}

void frmSplash::Form_Load() {
    // At 120 dots per inch the designed client area measures 6828 twips.
    if (ScaleWidth() == 6828.0f) {
        SetWidth(5462);
        SetHeight(2342);
    }
}

void frmSplash::Form_Paint(HDC dc) {
    const forms::Picture pic = LoadAsset(L"SPLASH");
    if (const forms::Bitmap* b = pic.bitmap()) {
        handles::MemoryDC from(CreateCompatibleDC(dc));
        handles::Selected s(from.get(), b->handle());
        BitBlt(dc, 0, 0, b->width(), b->height(), from.get(), 0, 0, SRCCOPY);
    }
}
