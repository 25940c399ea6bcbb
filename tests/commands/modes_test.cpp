// The editing modes: the mode button's cycle, and a tile selection's return to
// Tile Mode.
#include "tests/support/main_window.h"

namespace {
// ExpectMode's callers compare the status text whole, so a change of wording in the program must
// be repeated here.
const wchar_t kDoorText[] =
    L"Door Mode selected - left mousebutton for normal doors, right mousebutton for secret doors";
}

class Modes : public MainWindowTest {
protected:
    // The mode as the window shows it.
    void ExpectMode(int16_t wall, int16_t door, const wchar_t* caption, forms::PictureBox& picture) {
        // Two flags hold three modes: -1 is on and 0 is off, and Tile Mode is both at 0. Checking
        // both each time catches a switch that sets the new mode without clearing the old one.
        EXPECT_EQ(main->WallMode, wall);
        EXPECT_EQ(main->DoorMode, door);
        EXPECT_EQ(main->lbMode.Caption(), caption);
        EXPECT_FALSE(main->WallButton.GetPicture().empty());
        EXPECT_TRUE(main->WallButton.GetPicture() == picture.GetPicture());
    }
};

TEST_F(Modes, TheButtonCyclesTileWallDoorTile) {
    ExpectMode(0, 0, L"Tile", main->pbTilemode);
    struct Step { int16_t wall, door; const wchar_t* caption; forms::PictureBox* picture; const wchar_t* status; };
    // The fourth step repeats the first, which shows that the cycle goes on after its return to
    // Tile instead of stopping there.
    const Step steps[] = {
        {-1, 0, L"Wall", &main->pbWallmode, L"Wall Mode selected"},
        {0, -1, L"Door", &main->pbDoormode, kDoorText},
        {0, 0, L"Tile", &main->pbTilemode, L"Tile Mode selected"},
        {-1, 0, L"Wall", &main->pbWallmode, L"Wall Mode selected"},
    };
    const forms::Picture preview = main->Picture1.Image();
    for (const Step& s : steps) {
        // The bound of 4 fits because each caption in the table has exactly four characters; a
        // caption of another length needs another bound.
        SCOPED_TRACE(std::string(s.caption, s.caption + 4));
        main->WallButton.Click();
        ExpectMode(s.wall, s.door, s.caption, *s.picture);
        EXPECT_EQ(main->sbStatusBar.SimpleText(), s.status);
        // The selected tile, its preview and the stamp size stay.
        EXPECT_EQ(main->Label2.Caption(), L"Floor");
        EXPECT_EQ(main->Picture1.Width(), 20);
        EXPECT_EQ(main->Picture1.Height(), 20);
        EXPECT_EQ(main->Picture1.image().row(5)[5], preview.bitmap()->row(5)[5]);
    }
    // The three mode pictures differ, so the button really shows which is on.
    EXPECT_FALSE(main->pbTilemode.GetPicture() == main->pbWallmode.GetPicture());
    EXPECT_EQ(main->pbTilemode.GetPicture().Width(), 32);
    EXPECT_EQ(main->pbDoormode.GetPicture().Height(), 32);
    // This is the width of the control, one pixel more than the 32 of the picture measured above.
    EXPECT_EQ(main->pbWallmode.Width(), 33);
}

TEST_F(Modes, ASelectionReturnsToTileModeAndTheNextPressEntersWallMode) {
    // Each pass must end in Tile Mode, because the press count is taken from there: one press
    // gives Wall, two give Door.
    for (int presses : {1, 2}) {   // from Wall Mode, then from Door Mode
        SCOPED_TRACE(presses == 1 ? "from Wall Mode" : "from Door Mode");
        for (int i = 0; i < presses; ++i) main->WallButton.Click();
        forms::PictureBox* marking = main->PaletteBox(L"pbmarking");
        ASSERT_NE(marking, nullptr);
        ASSERT_TRUE(marking->OnClick);
        marking->OnClick();
        ExpectMode(0, 0, L"Tile", main->pbTilemode);
        EXPECT_EQ(main->sbStatusBar.SimpleText(), L"Marking tile selected");
        // The cycle starts afresh after a selection. Had it resumed from Wall Mode, this press
        // would have given Door.
        main->WallButton.Click();
        ExpectMode(-1, 0, L"Wall", main->pbWallmode);
        main->ReturnToTileMode();
        ExpectMode(0, 0, L"Tile", main->pbTilemode);
        EXPECT_EQ(main->sbStatusBar.SimpleText(), L"Wall Mode selected");  // the return writes no text
    }
}

TEST_F(Modes, ASelectionBringsThePreviewBackInPlaceOfBigTile) {
    main->Picture1.SetVisible(false);
    main->Label6.SetVisible(true);
    // Two presses lead from Tile through Wall to Door, so the selection below has a mode to leave
    // as well as a preview to restore.
    main->WallButton.Click();
    main->WallButton.Click();
    main->Label2.SetCaption(L"Big Floor");
    // The status text is built from the caption of Label2, so "Big Floor" gives "Big Floor tile
    // selected".
    main->TileSelected();
    EXPECT_TRUE(main->Picture1.Visible());
    EXPECT_FALSE(main->Label6.Visible());
    ExpectMode(0, 0, L"Tile", main->pbTilemode);
    EXPECT_EQ(main->sbStatusBar.SimpleText(), L"Big Floor tile selected");
}
