// Walls, doors and secret doors against real pixels, in both tile sets.
#include "tests/editing/editing.h"

namespace {
// Pixels read as 0xRRGGBB, while FillMap takes a COLORREF, hence the ToColorRef at each fill. The
// three bytes differ, so a swap of red and blue would show up as changed pixels.
constexpr uint32_t kBack = 0x123456;

enum Mode { Wall, Door };
// The order is that of the columns in PieceBox and of the entries in PieceSize; a new or moved
// value must be matched in both tables.
enum Piece { None, WallV, WallH, DoorV, DoorH, SecretV, SecretH };
// `press` chooses between Press and Drag. The buttons are bits: 1 left, 2 right, 4 middle, so 3 is
// a drag with left and right held.
struct Event { bool press; int button; float x, y; };
// The top left corner of the piece on the map. It can be negative, because a piece straddles its
// line: a wall on x = 0 starts at -2.
struct Expect { Piece piece; int left, top; };
} // namespace

class Walls : public EditingTest {
protected:
    // The button steps through the modes: one click gives walls, a second gives doors. Going back
    // to tile mode first makes the count right whatever mode the last case left.
    void SetMode(Mode m) {
        main->ReturnToTileMode();
        main->WallButton_Click();
        if (m == Door) main->WallButton_Click();
    }
    // The picture box that holds a piece of a tile set.
    forms::PictureBox& PieceBox(Piece p, int set) {
        // The row is the tile set, the column the piece. None has a null entry, so it must not be
        // passed here; ExpectPiece returns before it could be.
        forms::PictureBox* boxes[2][7] = {
            {nullptr, &main->pbwallvertical, &main->pbwallhorizontal, &main->pbdoorvertical, &main->pbdoorhorizontal,
             &main->pbsecretvertical, &main->pbsecrethorizontal},
            {nullptr, &main->ptwallvertical, &main->ptwallhorizontal, &main->ptdoorvertical, &main->ptdoorhorizontal,
             &main->ptsecretvertical, &main->ptsecrethorizontal},
        };
        return *boxes[set][p];
    }
    static SIZE PieceSize(Piece p) {
        // Cells are 20 pixels. A wall is 22 long and reaches one pixel past its cell at both ends,
        // a door is 16 long and stays two pixels inside: in the cell from y = 20 to 39 a wall
        // covers 19 to 40 and a door 22 to 37.
        const SIZE sizes[] = {{0, 0}, {4, 22}, {22, 4}, {6, 16}, {16, 6}, {6, 16}, {16, 6}};
        return sizes[p];
    }
    // Exactly the piece's pixels landed where expected, and nothing else changed.
    void ExpectPiece(const Expect& e, int set, const std::string& what) {
        // An empty rectangle leaves nothing out, so the whole map must still be the background.
        if (e.piece == None) {
            EXPECT_EQ(ChangedOutside(0, 0, 0, 0, kBack), 0) << what;
            return;
        }
        const SIZE s = PieceSize(e.piece);
        // Two checks are needed: the first finds a wrong or misplaced picture, the second a
        // further piece drawn elsewhere.
        EXPECT_EQ(MapDiffers(PieceBox(e.piece, set).GetPicture(), e.left, e.top, s.cx, s.cy), 0) << what;
        EXPECT_EQ(ChangedOutside(e.left, e.top, s.cx, s.cy, kBack), 0) << what;
    }
};

TEST_F(Walls, PiecePicturesDifferBetweenKindsAndSets) {
    // Otherwise the positions below could not tell the pieces apart.
    for (int set = 0; set < 2; ++set)
        for (Piece p : {WallV, WallH, DoorV, DoorH, SecretV, SecretH}) {
            const forms::Picture pic = PieceBox(p, set).GetPicture();
            EXPECT_EQ(pic.Width(), PieceSize(p).cx);
            EXPECT_EQ(pic.Height(), PieceSize(p).cy);
        }
    // Counts differing pixels over the size of `a` and reads `b` at the same places, so both must
    // be equally large; the sizes are checked first for that reason.
    auto differs = [](const forms::Picture& a, const forms::Picture& b) {
        int n = 0;
        for (int y = 0; y < a.Height(); ++y)
            for (int x = 0; x < a.Width(); ++x) n += PixelOf(a, x, y) != PixelOf(b, x, y);
        return n;
    };
    for (Piece p : {WallV, WallH, DoorV, DoorH, SecretV, SecretH})
        EXPECT_GT(differs(PieceBox(p, 0).GetPicture(), PieceBox(p, 1).GetPicture()), 0) << p;
    // A door and a secret door have the same size and position, so only their pixels tell a left
    // press from a right one. Walls already differ from them in size.
    for (int set = 0; set < 2; ++set) {
        EXPECT_GT(differs(PieceBox(DoorV, set).GetPicture(), PieceBox(SecretV, set).GetPicture()), 0) << set;
        EXPECT_GT(differs(PieceBox(DoorH, set).GetPicture(), PieceBox(SecretH, set).GetPicture()), 0) << set;
    }
    // Tile set 1's walls are solid black.
    for (Piece p : {WallV, WallH})
        for (int y = 0; y < PieceSize(p).cy; ++y)
            for (int x = 0; x < PieceSize(p).cx; ++x) EXPECT_EQ(PixelOf(PieceBox(p, 1).GetPicture(), x, y), 0u);
}

TEST_F(Walls, PositionsOfTheTableInBothTileSets) {
    // The surface's client area is 613 x 480: lines 0 to 30 and 0 to 24 are searched.
    ASSERT_EQ(main->Canvas.ScaleWidth(), 613);
    ASSERT_EQ(main->Canvas.ScaleHeight(), 480);
    struct Case { const char* what; Mode mode; Event ev; Expect expect; };
    // An event hits a line when it is less than 3 pixels away, and it must hit in one direction
    // only. (41, 30) is 1 from x = 40 and 10 from the nearest row line: a vertical piece in row 1,
    // wall at 40 - 2 = 38 and 20 - 1 = 19. (41, 62) is near both x = 40 and y = 60, so nothing is
    // drawn; x = 43 is exactly 3 away and misses.
    const Case cases[] = {
        {"wall, left press near x = 40", Wall, {true, 1, 41, 30}, {WallV, 38, 19}},
        {"door, left press near x = 40", Door, {true, 1, 41, 30}, {DoorV, 37, 22}},
        {"door, right press", Door, {true, 2, 41, 30}, {SecretV, 37, 22}},
        {"door, middle press", Door, {true, 4, 41, 30}, {SecretV, 37, 22}},
        {"wall, left press near y = 60", Wall, {true, 1, 50, 61}, {WallH, 39, 58}},
        {"door, left press near y = 60", Door, {true, 1, 50, 61}, {DoorH, 42, 57}},
        {"door, right press near y = 60", Door, {true, 2, 50, 61}, {SecretH, 42, 57}},
        {"wall, near an intersection", Wall, {true, 1, 41, 62}, {None, 0, 0}},
        {"door, near an intersection", Door, {true, 2, 41, 62}, {None, 0, 0}},
        {"wall, the middle of a cell", Wall, {true, 1, 50, 30}, {None, 0, 0}},
        {"wall, x exactly 3 past a line", Wall, {true, 1, 43, 30}, {None, 0, 0}},
        {"wall, x exactly 3 before a line", Wall, {true, 1, 37, 30}, {None, 0, 0}},
        {"wall, near x = 0", Wall, {true, 1, 1, 30}, {WallV, -2, 19}},
        {"door, near y = 0", Door, {true, 1, 50, 2}, {DoorH, 42, -3}},
        {"wall, right press", Wall, {true, 2, 41, 30}, {None, 0, 0}},
        {"wall, middle press", Wall, {true, 4, 41, 30}, {None, 0, 0}},
        {"wall, drag with left and right", Wall, {false, 3, 41, 30}, {None, 0, 0}},
        {"door, drag with left and right", Door, {false, 3, 41, 30}, {SecretV, 37, 22}},
        {"door, drag with the right button", Door, {false, 2, 50, 61}, {SecretH, 42, 57}},
        {"door, left drag", Door, {false, 1, 50, 61}, {DoorH, 42, 57}},
        {"wall, left drag", Wall, {false, 1, 81, 50}, {WallV, 78, 39}},
        {"wall, drag beyond the last line", Wall, {false, 1, 619, 30}, {None, 0, 0}},
        {"wall, drag left of the surface", Wall, {false, 1, -10, 30}, {None, 0, 0}},
        {"wall, drag on the last searched line", Wall, {false, 1, 601, 470}, {WallV, 598, 459}},
        {"wall, drag on the last row line", Wall, {false, 1, 590, 479}, {WallH, 579, 478}},
    };
    for (int set = 0; set < 2; ++set) {
        main->TileSetSelector.SetListIndex(set);
        for (const Case& c : cases) {
            const std::string what = std::string(c.what) + ", tile set " + std::to_string(set);
            SetMode(c.mode);
            FillMap(forms::ToColorRef(kBack));
            // Removed before each event, so that a file found afterwards was written by this event
            // and not by an earlier case.
            DeleteFileW(L"gptmp.~mp");
            main->SetUndoAvailable(false);
            if (c.ev.press) Press(c.ev.button, c.ev.x, c.ev.y);
            else Drag(c.ev.button, c.ev.x, c.ev.y);
            ExpectPiece(c.expect, set, what);
            // Only a press that draws a piece writes the snapshot; a drag continues a stroke and
            // must not replace it.
            EXPECT_EQ(FileExists(L"gptmp.~mp"), c.ev.press && c.expect.piece != None) << what;
            // Expected after drags and after events that draw nothing too, not only where a
            // snapshot was written.
            EXPECT_TRUE(UndoAvailable()) << what;
            EXPECT_EQ(main->WallMode != 0, c.mode == Wall) << what;  // drawing keeps the mode
        }
    }
}

TEST_F(Walls, SearchedLinesFollowTheClientSizeAtEachEvent) {
    SetMode(Wall);
    FillMap(forms::ToColorRef(kBack));
    Drag(1, 621, 30);  // line 31 lies beyond 613 / 20
    EXPECT_EQ(ChangedOutside(0, 0, 0, 0, kBack), 0);
    // The border takes 4 pixels: 624 - 4 = 620, and 620 / 20 = 31. The wall on x = 620 then starts
    // at 618.
    main->Canvas.SetWidth(624);  // client 620: line 31 is searched
    FillMap(forms::ToColorRef(kBack));
    Drag(1, 621, 30);
    EXPECT_EQ(MapDiffers(main->pbwallvertical.GetPicture(), 618, 19, 4, 22), 0);
    main->Canvas.SetHeight(504);  // client 500: row line 25 is searched
    FillMap(forms::ToColorRef(kBack));
    Drag(1, 50, 501);
    EXPECT_EQ(MapDiffers(main->pbwallhorizontal.GetPicture(), 39, 498, 22, 4), 0);
    main->Canvas.SetHeight(484);
    FillMap(forms::ToColorRef(kBack));
    Drag(1, 50, 501);
    EXPECT_EQ(ChangedOutside(0, 0, 0, 0, kBack), 0);
}

TEST_F(Walls, APressWritesTheSnapshotBeforeItDraws) {
    SetMode(Door);
    FillMap(RGB(1, 2, 3));
    Press(2, 41, 30);
    const forms::Picture snap = ReadPicture(folder->file(L"gptmp.~mp"));
    ASSERT_FALSE(snap.empty());
    // (40, 30) lies inside the secret door drawn at 37, 22 with 6 x 16 pixels. The old colour
    // there proves that the snapshot was taken before the drawing.
    EXPECT_EQ(PixelOf(snap, 40, 30), 0x010203u);
    EXPECT_EQ(MapDiffers(main->pbsecretvertical.GetPicture(), 37, 22, 6, 16), 0);

    // A snapshot that cannot be written stops the press before it draws.
    FillMap(RGB(1, 2, 3));
    DeleteFileW(L"gptmp.~mp");
    // A folder of the same name makes writing the file fail.
    CreateDirectoryW(L"gptmp.~mp", nullptr);
    main->SetUndoAvailable(false);
    Press(1, 41, 30);
    EXPECT_EQ(ChangedOutside(0, 0, 0, 0, 0x010203), 0);
    // The press gives up before it turns undo on, as there is no snapshot to go back to.
    EXPECT_FALSE(UndoAvailable());
    EXPECT_EQ(dialogs->messages.size(), 1u);
    RemoveDirectoryW(L"gptmp.~mp");
}

TEST_F(Walls, AStrokeTakesThePicturesOfTheSetCurrentAtEachPiece) {
    SetMode(Wall);
    FillMap(forms::ToColorRef(kBack));
    Press(1, 41, 10);                       // row 0, tile set 0
    // The stroke is not ended by this change, so the next piece has to look up the current set
    // again instead of keeping the one from the press.
    main->TileSetSelector.SetListIndex(1);  // between two drag events
    Drag(1, 41, 30);                        // row 1, tile set 1
    // Row 1's wall overlaps row 0's by two pixels: rows 19 and 20.
    EXPECT_EQ(MapDiffers(main->pbwallvertical.GetPicture(), 38, -1, 4, 20), 0);
    // The later piece lies on top, so it is compared whole, while the earlier one is compared only
    // down to row 18.
    EXPECT_EQ(MapDiffers(main->ptwallvertical.GetPicture(), 38, 19, 4, 22), 0);
}

TEST_F(Walls, ADragAlongALineDrawsAnUnbrokenWall) {
    // This set's walls are solid black, so overlapping pieces leave no seam and each pixel can be
    // compared with 0.
    main->TileSetSelector.SetListIndex(1);
    SetMode(Wall);
    FillMap(forms::ToColorRef(kBack));
    Press(1, 60, 5);
    // Near y = 20, 40 and so on the pointer is close to two lines and draws nothing. The wall
    // still has no gap, because each piece reaches a pixel into the neighbouring rows.
    for (int y = 6; y <= 115; ++y) Drag(1, 60, float(y));
    // Rows 0 to 5 each have their piece: x 58 to 61, y 0 to 120, all black.
    int notBlack = 0;
    for (int y = 0; y <= 120; ++y)
        for (int x = 58; x <= 61; ++x) notBlack += MapPixel(x, y) != 0;
    EXPECT_EQ(notBlack, 0);
    EXPECT_EQ(ChangedOutside(58, 0, 4, 121, kBack), 0);
}
