// Rotation of the selected tile by a quarter turn.
#include "app/frmMain.h"

#include <cmath>

void frmMain::Rotate_Click() { Turn(true); }
void frmMain::RotateLeft_Click() { Turn(false); }

void frmMain::Turn(bool clockwise) {
    const int W = static_cast<int>(std::nearbyint(Picture1.Width()));
    const int H = static_cast<int>(std::nearbyint(Picture1.Height()));
    // The scratch box holds the turned tile, H wide and W high.
    Picture2.SetHeight(float(W));
    Picture2.SetWidth(float(H));
    forms::Bitmap& from = Picture1.image();
    forms::Bitmap& to = Picture2.image();
    GdiFlush();
    for (int y = 0; y < H; ++y) {
        const uint32_t* src = from.row(y);
        for (int x = 0; x < W; ++x) {
            // Right: (x, y) -> (H - 1 - y, x); left: (x, y) -> (y, W - 1 - x).
            if (clockwise)
                to.row(x)[H - 1 - y] = src[x];
            else
                to.row(W - 1 - x)[y] = src[x];
        }
    }
    Picture2.MarkChanged({0, 0, H, W});
    Picture1.SetHeight(float(W));
    Picture1.SetWidth(float(H));
    Picture1.SetPicture(Picture2.ImageOf(H, W));
    if (Label2.Caption() == L"Custom") {
        if (TileSetSelector.ListIndex() == 0) Custom.SetPicture(Picture1.GetPicture());
        else if (TileSetSelector.ListIndex() == 1) CustomTSR.SetPicture(Picture1.GetPicture());
    }
    ReturnToTileMode();
    SetStatusText(Label2.Caption() + L" tile rotated");
}
