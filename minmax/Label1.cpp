#include "Label1.h"

#include "handles/owned.h"

namespace tethrin::Label1 {

namespace {

constexpr int kHimetricPerInch = 2540;

struct ScreenDpi {
    int x = 96;
    int y = 96;
};

ScreenDpi Dpi()
{
    ScreenDpi dpi;
    if (const handles::ScreenDC screen; screen) {
        dpi.x = GetDeviceCaps(screen.get(), LOGPIXELSX);
        dpi.y = GetDeviceCaps(screen.get(), LOGPIXELSY);
    }
    return dpi;
}

} // namespace

HFONT Font()
{
    return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

COLORREF BackColor()
{
    return GetSysColor(COLOR_BTNFACE);
}

COLORREF ForeColor()
{
    return GetSysColor(COLOR_BTNTEXT);
}

SIZE Size()
{
    RECT text{};
    if (const handles::ScreenDC screen; screen) {
        const handles::Selected font(screen.get(), Font());
        DrawTextW(screen.get(), kCaption, -1, &text, kFormat | DT_CALCRECT);
    }
    return {text.right - text.left, text.bottom - text.top};
}

SIZEL Extent()
{
    const SIZE pixels = Size();
    const ScreenDpi dpi = Dpi();
    return {MulDiv(pixels.cx, kHimetricPerInch, dpi.x), MulDiv(pixels.cy, kHimetricPerInch, dpi.y)};
}

bool IsItsExtent(const SIZEL& extent)
{
    const SIZE pixels = Size();
    const ScreenDpi dpi = Dpi();
    return MulDiv(extent.cx, dpi.x, kHimetricPerInch) == pixels.cx &&
           MulDiv(extent.cy, dpi.y, kHimetricPerInch) == pixels.cy;
}

void Draw(HDC dc, const RECT& bounds)
{
    const SIZE size = Size();
    if (size.cx <= 0 || size.cy <= 0)
        return;
    // Draw in the label's own pixels, mapped onto the bounds in device units.
    POINT corners[2] = {{bounds.left, bounds.top}, {bounds.right, bounds.bottom}};
    LPtoDP(dc, corners, 2);
    const int saved = SaveDC(dc);
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowOrgEx(dc, 0, 0, nullptr);
    SetWindowExtEx(dc, size.cx, size.cy, nullptr);
    SetViewportOrgEx(dc, corners[0].x, corners[0].y, nullptr);
    SetViewportExtEx(dc, corners[1].x - corners[0].x, corners[1].y - corners[0].y, nullptr);

    RECT label{0, 0, size.cx, size.cy};
    SetBkColor(dc, BackColor());
    ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &label, nullptr, 0, nullptr);
    SelectObject(dc, Font());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, ForeColor());
    DrawTextW(dc, kCaption, -1, &label, kFormat);
    RestoreDC(dc, saved);
}

} // namespace tethrin::Label1
