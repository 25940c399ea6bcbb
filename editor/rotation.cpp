// Rotation of the selected tile by a quarter turn.
#include "app/frmMain.h"

#include "rules/turn.h"

#include <cmath>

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
