// File > New: a white map, with or without gridlines, and the eraser to match.
#include "app/frmMain.h"
#include "rules/grid.h"

namespace {
constexpr COLORREF GridColor = RGB(0xAA, 0xAA, 0xAA);
constexpr COLORREF White = RGB(0xFF, 0xFF, 0xFF);
constexpr int GridExtentWidth = 1432;   // outer size of the surface while the grid is ruled
constexpr int GridExtentHeight = 1168;
constexpr int GridColumns = 72;         // the last of them lies beyond the surface
constexpr int GridRows = 59;

// Lines at 20i - 1 for i = 1 to `columns` and `rows`, across the whole box.
// Lines outside the box's image leave no mark.
void RuleGrid(forms::PictureBox& box, int columns, int rows) {
    const int width = box.ScaleWidth(), height = box.ScaleHeight();
    for (int i = 1; i <= columns; ++i)
        if (CellSize * i - 1 < width) box.Line(CellSize * i - 1, 0, CellSize * i - 1, height - 1, GridColor);
    for (int i = 1; i <= rows; ++i)
        if (CellSize * i - 1 < height) box.Line(0, CellSize * i - 1, width - 1, CellSize * i - 1, GridColor);
}
} // namespace

void frmMain::mnuFileNew_Click() {
    const int answer = forms::MsgBox(L"Do you want gridlines on your new map?",
                                     MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON1, L"New map");
    // Cancel, or the box closed without a button: nothing changes.
    if (answer != IDYES && answer != IDNO) return;

    // The white fill covers exactly the area visible now.
    Canvas.FillBox(0, 0, Canvas.ScaleWidth() - 1, Canvas.ScaleHeight() - 1, White);
    if (answer == IDYES) {
        // The grid is ruled while the surface is enlarged to the grid's extent;
        // the image keeps it beyond the visible area when the size comes back.
        const float width = Canvas.Width(), height = Canvas.Height();
        Canvas.SetWidth(GridExtentWidth);
        Canvas.SetHeight(GridExtentHeight);
        RuleGrid(Canvas, GridColumns, GridRows);
        Canvas.SetWidth(width);
        Canvas.SetHeight(height);
        // The eraser keeps a cell's own grid lines on its right and bottom edge:
        // i runs from 1 up to the box's size / 20, a fraction counted inclusively.
        pbclear.Cls();
        RuleGrid(pbclear, pbclear.ScaleWidth() / CellSize, pbclear.ScaleHeight() / CellSize);
    } else {
        pbclear.Cls();
    }
    // No repaint now: the new map shows when the window system next paints.
    InvalidateRect(Canvas.hWnd(), nullptr, FALSE);
    HasFileName = 0;
    SetCaption(L"Grimplan");
}
