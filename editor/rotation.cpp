// Rotation of the selected tile by a quarter turn.
#include "editor/rotation.h"

#include "app/frmMain.h"

#include <algorithm>
#include <cmath>

void TurnPixels(const uint32_t* from, int fromStride, int W, int H, uint32_t* to, bool clockwise) {
    // In blocks, so that the rows read and the rows written both stay in the
    // cache: as fast as a copy of the pixels, whichever way the tile lies.
    constexpr int B = 32;
    for (int y0 = 0; y0 < H; y0 += B) {
        const int y1 = std::min(y0 + B, H);
        for (int x0 = 0; x0 < W; x0 += B) {
            const int x1 = std::min(x0 + B, W);
            for (int y = y0; y < y1; ++y) {
                const uint32_t* src = from + size_t(y) * fromStride;
                if (clockwise)
                    for (int x = x0; x < x1; ++x) to[size_t(x) * H + (H - 1 - y)] = src[x];
                else
                    for (int x = x0; x < x1; ++x) to[size_t(W - 1 - x) * H + y] = src[x];
            }
        }
    }
}

void frmMain::Rotate_Click() { Turn(true); }
void frmMain::RotateLeft_Click() { Turn(false); }

void frmMain::Turn(bool clockwise) {
    const int W = static_cast<int>(std::nearbyint(Picture1.Width()));
    const int H = static_cast<int>(std::nearbyint(Picture1.Height()));
    // Only the W x H rectangle at the top left of the preview is the tile.
    std::wstring error;
    auto turned = forms::Bitmap::Create(H, W, Picture1.BackColor(), &error);
    if (!turned) {
        forms::MsgBox(L"The tile could not be turned.\n" + error, MB_OK | MB_ICONERROR);
        return;
    }
    const forms::Bitmap& from = Picture1.image();
    if (from.width() < W || from.height() < H) {
        forms::MsgBox(L"The tile could not be turned: its picture is incomplete.", MB_OK | MB_ICONERROR);
        return;
    }
    GdiFlush();
    TurnPixels(from.row(0), from.width(), W, H, turned->row(0), clockwise);
    const forms::Picture picture(std::move(turned));

    // The preview takes the swapped size, keeping its top-left corner.
    const float left = Picture1.Left(), top = Picture1.Top();
    Picture1.Move(left, top, float(H), float(W));
    if (Picture1.image().width() < H || Picture1.image().height() < W) {
        Picture1.Move(left, top, float(W), float(H));
        forms::MsgBox(L"The tile could not be turned: there is not enough memory for it.", MB_OK | MB_ICONERROR);
        return;
    }
    Picture1.SetPicture(picture);
    // A turned custom tile replaces the custom tile of the current set.
    if (Label2.Caption() == L"Custom") {
        if (TileSetSelector.ListIndex() == 0) Custom.SetPicture(picture);
        else if (TileSetSelector.ListIndex() == 1) CustomTSR.SetPicture(picture);
    }
    ReturnToTileMode();
    SetStatusText(Label2.Caption() + L" tile rotated");
}
