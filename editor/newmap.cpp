// File > New: a white map, with or without gridlines, and the eraser to match.
#include "app/frmMain.h"
#include "editor/grid.h"

namespace {
constexpr COLORREF GridColor = RGB(0xAA, 0xAA, 0xAA);
constexpr int GridExtentWidth = 1432;
constexpr int GridExtentHeight = 1168;
} // namespace

void frmMain::mnuFileNew_Click() {
    const int answer = forms::MsgBox(L"Do you want gridlines on your new map?",
                                     MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON1, L"New map");
    if (answer != IDYES && answer != IDNO) return;
    Canvas.FillBox(0, 0, Canvas.ScaleWidth(), Canvas.ScaleHeight(), RGB(255, 255, 255));
    pbclear.Cls();
    if (answer == IDYES) {
        // The grid is ruled while the surface is enlarged to the grid's extent;
        // lines beyond it leave no mark.
        const float width = Canvas.Width(), height = Canvas.Height();
        Canvas.SetWidth(GridExtentWidth);
        Canvas.SetHeight(GridExtentHeight);
        const int bottom = Canvas.ScaleHeight(), right = Canvas.ScaleWidth();
        for (int i = 1; i <= 72; ++i)
            if (20 * i - 1 < right) Canvas.Line(20 * i - 1, 0, 20 * i - 1, bottom - 1, GridColor);
        for (int i = 1; i <= 59; ++i)
            if (20 * i - 1 < bottom) Canvas.Line(0, 20 * i - 1, right - 1, 20 * i - 1, GridColor);
        Canvas.SetWidth(width);
        Canvas.SetHeight(height);
        // The eraser keeps a cell's own grid lines on its right and bottom edge.
        const int w = pbclear.ScaleWidth(), h = pbclear.ScaleHeight();
        for (int i = 1; i <= w / CellSize; ++i) pbclear.Line(20 * i - 1, 0, 20 * i - 1, h - 1, GridColor);
        for (int i = 1; i <= h / CellSize; ++i) pbclear.Line(0, 20 * i - 1, w - 1, 20 * i - 1, GridColor);
    }
    HasFileName = 0;
    SetCaption(L"Grimplan");
}
