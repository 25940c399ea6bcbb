// Rotation of the selected tile in the main window: the turned preview, the
// swapped size, the custom box of the current tile set, the mode and the
// status line.
#include "tests/editing/editing.h"

#include <string>
#include <vector>

class Rotation : public EditingTest {
protected:
    // The preview's W x H rectangle as a picture, to compare later.
    forms::Picture Preview() {
        return main->Picture1.ImageOf(int(main->Picture1.Width()), int(main->Picture1.Height()));
    }
    int PreviewDiffers(const forms::Picture& p) {
        int n = 0;
        if (main->Picture1.Width() != p.Width() || main->Picture1.Height() != p.Height()) return -1;
        for (int y = 0; y < p.Height(); ++y)
            for (int x = 0; x < p.Width(); ++x) n += PixelOf(main->Picture1, x, y) != PixelOf(p, x, y);
        return n;
    }
    void Select(const wchar_t* box) { ClickAt(main->PaletteBox(box)->hWnd(), 1, 1); }
    void Turn(bool clockwise) { clockwise ? main->Rotate.Click() : main->RotateLeft.Click(); }
};

TEST_F(Rotation, TheButtonsTurnThePreviewByTheMapping) {
    // A 3 x 2 tile, top row A B C, bottom row D E F.
    const std::vector<std::string> rows = {"ABC", "DEF"};
    for (bool clockwise : {true, false}) {
        main->Picture1.Move(93, 89, 3, 2);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x) main->Picture1.FillBox(x, y, x, y, forms::ToColorRef(uint32_t(rows[y][x])));
        Turn(clockwise);
        const std::vector<std::string> want =
            clockwise ? std::vector<std::string>{"DA", "EB", "FC"} : std::vector<std::string>{"CF", "BE", "AD"};
        EXPECT_EQ(main->Picture1.Width(), 2);
        EXPECT_EQ(main->Picture1.Height(), 3);
        EXPECT_EQ(main->Picture1.Left(), 93);
        EXPECT_EQ(main->Picture1.Top(), 89);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 2; ++x)
                EXPECT_EQ(PixelOf(main->Picture1, x, y), uint32_t(want[y][x])) << x << "," << y << (clockwise ? " right" : " left");
    }
}

TEST_F(Rotation, FourTurnsOrOneEachWayGiveTheTileBack) {
    Select(L"pbbassin");
    const forms::Picture start = Preview();
    for (int i = 0; i < 4; ++i) Turn(true);
    EXPECT_EQ(PreviewDiffers(start), 0);
    for (int i = 0; i < 4; ++i) Turn(false);
    EXPECT_EQ(PreviewDiffers(start), 0);
    Turn(true);
    Turn(false);
    EXPECT_EQ(PreviewDiffers(start), 0);
    Turn(false);
    Turn(true);
    EXPECT_EQ(PreviewDiffers(start), 0);
    Turn(true);
    Turn(true);
    Turn(false);
    Turn(false);
    EXPECT_EQ(PreviewDiffers(start), 0);
}

TEST_F(Rotation, ATurned40By20TileStamps20By40) {
    main->WallButton_Click();
    main->WallButton_Click();  // Door Mode: a turn returns to Tile Mode
    Select(L"pbrubble1");
    const forms::Picture tile = main->PaletteBox(L"pbrubble1")->GetPicture();
    main->WallButton_Click();
    Turn(true);
    EXPECT_TRUE(TileModeShown());
    EXPECT_EQ(Status(), L"Rubble 1 tile rotated");
    EXPECT_EQ(main->Label2.Caption(), L"Rubble 1");
    EXPECT_EQ(main->Picture1.Width(), 20);
    EXPECT_EQ(main->Picture1.Height(), 40);
    FillMap(RGB(1, 2, 3));
    Press(1, 45, 27);
    int wrong = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 20; ++x) wrong += MapPixel(40 + x, 20 + y) != PixelOf(tile, y, 19 - x);
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(ChangedOutside(40, 20, 20, 40, 0x010203), 0);
    // The palette box keeps its picture: selected again, the tile is unturned.
    Select(L"pbrubble1");
    EXPECT_EQ(main->Picture1.Width(), 40);
    EXPECT_EQ(PreviewDiffers(tile), 0);
}

TEST_F(Rotation, ASetOneTileLeavesItsLastRowAndColumnOut) {
    main->TileSetSelector.SetListIndex(1);
    Select(L"ptstaircase");  // 40 x 20 picture, 39 x 19 stamp
    const forms::Picture picture = main->PaletteBox(L"ptstaircase")->GetPicture();
    Turn(false);
    ASSERT_EQ(main->Picture1.Width(), 19);
    ASSERT_EQ(main->Picture1.Height(), 39);
    // Left: pixel (x, y) of the 39 x 19 tile moves to (y, 38 - x).
    int wrong = 0;
    for (int y = 0; y < 19; ++y)
        for (int x = 0; x < 39; ++x) wrong += PixelOf(main->Picture1, y, 38 - x) != PixelOf(picture, x, y);
    EXPECT_EQ(wrong, 0);
    // The picture's last column and row are nowhere in the turned tile: a
    // stamp of it covers exactly 19 x 39 pixels.
    FillMap(RGB(1, 2, 3));
    Press(1, 5, 5);
    EXPECT_EQ(ChangedOutside(0, 0, 19, 39, 0x010203), 0);
    EXPECT_EQ(MapDiffers(Preview(), 0, 0, 19, 39), 0);
}

TEST_F(Rotation, ATurnedCustomTileGoesToTheBoxOfTheCurrentSet) {
    const forms::Picture tile = Pattern(30, 12);
    WriteBmp(tile, L"c.bmp");
    dialogs->files.push_back(L"c.bmp");
    main->LoadCustomButton.Click();
    const forms::Picture set0 = main->Custom.GetPicture();
    main->TileSetSelector.SetListIndex(1);
    Turn(true);
    EXPECT_EQ(Status(), L"Custom tile rotated");
    // Tile set 1's box takes the turned tile at its size; its label stays.
    EXPECT_EQ(main->CustomTSR.ScaleWidth(), 12);
    EXPECT_EQ(main->CustomTSR.ScaleHeight(), 30);
    EXPECT_EQ(main->lblCustomTSR.Caption(), L"None");
    int wrong = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 12; ++x) wrong += PixelOf(main->CustomTSR, x, y) != PixelOf(tile, y, 11 - x);
    EXPECT_EQ(wrong, 0);
    // Tile set 0's custom tile stays as it was.
    EXPECT_TRUE(main->Custom.GetPicture() == set0);
    EXPECT_EQ(main->Custom.ScaleWidth(), 30);
    EXPECT_EQ(main->lblCustom.Caption(), L"c.bmp");
    // Selected from its box, the turned tile comes back turned.
    ClickAt(main->CustomTSR.hWnd(), 1, 1);
    EXPECT_EQ(main->Picture1.Width(), 12);
    EXPECT_EQ(main->Picture1.Height(), 30);

    // Back in set 0, a turn writes set 0's box.
    main->TileSetSelector.SetListIndex(0);
    Turn(false);
    EXPECT_EQ(main->Custom.ScaleWidth(), 30);
    EXPECT_EQ(main->Custom.ScaleHeight(), 12);
    EXPECT_EQ(main->CustomTSR.ScaleWidth(), 12);
}

TEST_F(Rotation, APaletteTileNeverChangesACustomBox) {
    WriteBmp(Pattern(10, 20), L"c.bmp");
    dialogs->files.push_back(L"c.bmp");
    main->LoadCustomButton.Click();
    const forms::Picture custom = main->Custom.GetPicture();
    Select(L"pbcloset");
    Turn(true);
    main->TileSetSelector.SetListIndex(1);
    Turn(true);
    EXPECT_TRUE(main->Custom.GetPicture() == custom);
    EXPECT_TRUE(main->CustomTSR.GetPicture().empty());
    EXPECT_EQ(Status(), L"Closet tile rotated");
}

TEST_F(Rotation, ABigCustomTileStaysBehindBigTile) {
    WriteBmp(Pattern(80, 30), L"big.bmp");
    dialogs->files.push_back(L"big.bmp");
    main->LoadCustomButtonTSR.Click();
    ASSERT_TRUE(main->Label6.Visible());
    main->TileSetSelector.SetListIndex(1);
    Turn(true);
    EXPECT_TRUE(main->Label6.Visible());
    EXPECT_FALSE(main->Picture1.Visible());
    EXPECT_EQ(main->Picture1.Width(), 30);
    EXPECT_EQ(main->Picture1.Height(), 80);
}
