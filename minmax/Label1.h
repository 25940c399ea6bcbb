// Label1, the control's only child: its caption label "Tethrin" at the
// control's top-left corner, sized to its caption in the label's font. The
// control is always exactly as large as its label.
#pragma once

#include <windows.h>

namespace tethrin::Label1 {

inline constexpr wchar_t kCaption[] = L"Tethrin";
inline constexpr UINT kFormat = DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX;

HFONT Font();
COLORREF BackColor();
COLORREF ForeColor();

// The label's size in screen pixels and in HIMETRIC units.
SIZE Size();
SIZEL Extent();
// Whether an extent in HIMETRIC units is the label's size in screen pixels.
bool IsItsExtent(const SIZEL& extent);

// Draws the label scaled into `bounds`, given in the logical units of `dc`
// (any mapping mode).
void Draw(HDC dc, const RECT& bounds);

} // namespace tethrin::Label1
