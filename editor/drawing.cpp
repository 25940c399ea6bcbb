// The drawing engine: the two mouse handlers of the drawing surface.
#include "app/frmMain.h"
#include "rules/grid.h"

#include <cmath>

namespace {
// Whole pixels of a size, halves to even.
int WholePixels(float v) { return static_cast<int>(std::nearbyint(v)); }
} // namespace

void frmMain::Canvas_MouseDown(int Button, int, float X, float Y) { CanvasEvent(Button, X, Y, true); }

void frmMain::Canvas_MouseMove(int Button, int, float X, float Y) {
    if (Button == 0) return;  // a move with no button held does nothing at all
    CanvasEvent(Button, X, Y, false);
}

void frmMain::CanvasEvent(int Button, float X, float Y, bool press) {
    bool stopped = false;
    if (WallMode)
        stopped = !DrawWallOrDoor(Button, X, Y, press, true);
    else if (DoorMode)
        stopped = !DrawWallOrDoor(Button, X, Y, press, false);
    else
        stopped = !StampOrErase(Button, X, Y, press);
    // A press whose snapshot failed drew nothing and stops here.
    if (stopped) return;
    // A drag repaints now; a press only asks for the repaint of what it changed.
    if (press) Canvas.InvalidateChanged();
    else Canvas.RefreshChanged();
    SetUndoAvailable(true);
}

bool frmMain::StampOrErase(int Button, float X, float Y, bool press) {
    const int16_t x0 = TileCellOrigin(X, Canvas.Width());
    const int16_t y0 = TileCellOrigin(Y, Canvas.Height());
    if (!TileEdgeGuard(X, Y, x0, y0, press ? 40.0f : 20.0f)) return true;
    if (Button == 1) {
        if (press && !WriteSnapshot(true)) return false;
        Canvas.CopyFrom(Picture1, x0, y0, WholePixels(Picture1.Width()), WholePixels(Picture1.Height()));
    } else if (Button == 2) {
        if (press && !WriteSnapshot(true)) return false;
        Canvas.CopyFrom(pbclear, x0, y0, CellSize, CellSize);
    }
    return true;
}

bool frmMain::DrawWallOrDoor(int Button, float X, float Y, bool press, bool wallMode) {
    const PiecePlace place = FindPiecePlace(X, Y, float(Canvas.ScaleWidth()), float(Canvas.ScaleHeight()));
    if (place.kind == PiecePlace::None) return true;
    if (wallMode && Button != 1) return true;
    const PieceKind kind = wallMode ? PieceKind::Wall : Button == 1 ? PieceKind::Door : PieceKind::SecretDoor;
    const bool vertical = place.kind == PiecePlace::Vertical;
    const bool set0 = TileSetSelector.ListIndex() == 0;  // read at every piece
    forms::PictureBox* pieces[2][3][2] = {
        {{&ptwallhorizontal, &ptwallvertical}, {&ptdoorhorizontal, &ptdoorvertical},
         {&ptsecrethorizontal, &ptsecretvertical}},
        {{&pbwallhorizontal, &pbwallvertical}, {&pbdoorhorizontal, &pbdoorvertical},
         {&pbsecrethorizontal, &pbsecretvertical}},
    };
    forms::PictureBox& picture = *pieces[set0][int(kind)][vertical];
    if (press && !WriteSnapshot(true)) return false;
    const PieceRect r = PieceRectFor(kind, place);
    Canvas.CopyFrom(picture, r.x, r.y, r.width, r.height);
    return true;
}
