// The editing modes and the tail of every tile selection.
#include "app/frmMain.h"

// Each click steps from Tile to Wall to Door and back to Tile. At most one of the two flags is
// nonzero, and both zero means Tile.
void frmMain::WallButton_Click() {
    if (WallMode) {
        WallMode = 0;
        DoorMode = -1;
        WallButton.SetPicture(pbDoormode.GetPicture());
        lbMode.SetCaption(L"Door");
        SetStatusText(L"Door Mode selected - left mousebutton for normal doors, right mousebutton for secret doors");
    } else if (DoorMode) {
        DoorMode = 0;
        WallMode = 0;
        WallButton.SetPicture(pbTilemode.GetPicture());
        lbMode.SetCaption(L"Tile");
        SetStatusText(L"Tile Mode selected");
    } else {
        WallMode = -1;
        WallButton.SetPicture(pbWallmode.GetPicture());
        lbMode.SetCaption(L"Wall");
        SetStatusText(L"Wall Mode selected");
    }
}

// Leaves the status text alone, because callers such as Turn and TileSelected write their own.
void frmMain::ReturnToTileMode() {
    WallMode = 0;
    DoorMode = 0;
    WallButton.SetPicture(pbTilemode.GetPicture());
    lbMode.SetCaption(L"Tile");
}

// Label2 must already hold the new tile's name, as the status text is built from it.
void frmMain::TileSelected() {
    Picture1.SetVisible(true);
    Label6.SetVisible(false);
    ReturnToTileMode();
    SetStatusText(Label2.Caption() + L" tile selected");
}
