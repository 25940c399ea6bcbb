// Tile mode against real pixels: the cell search, the edge guard, stamping and
// erasing, the snapshot before each press that draws, and the tail.
#include "tests/support/files.h"
#include "tests/support/main_window.h"

#include "handles/owned.h"

namespace {
constexpr uint32_t kBack = 0x123456;   // what the map holds before each case

// The button values are bits: 1 left, 2 right, 4 middle, so 3 is left and right together.
struct Event { bool press; int button; float x, y; };
// The snapshot flag says whether gptmp.~mp must exist afterwards; the table test compares it,
// ExpectOnly does not.
struct Expect { int left, top, width, height; bool snapshot; };  // width 0: nothing drawn

} // namespace

class TileMode : public MainWindowTest {
protected:
    // Gives the preview a tile of the given size in one colour.
    void SelectSolidTile(int w, int h, COLORREF colour) {
        main->Picture1.SetWidth(float(w));
        main->Picture1.SetHeight(float(h));
        // The 100 x 100 box covers the whole preview at the tile sizes used here, the largest
        // being 40 x 40.
        main->Picture1.FillBox(0, 0, 100, 100, colour);
    }
    // Checks that exactly the rectangle changed to `inside`, and nothing else.
    void ExpectOnly(const Expect& e, uint32_t inside, const std::string& what) {
        // Stops after three wrong pixels; a map that is wrong throughout would otherwise report up
        // to 320,000 failures.
        int wrong = 0;
        for (int y = 0; y < 500 && wrong < 3; ++y)
            for (int x = 0; x < 640 && wrong < 3; ++x) {
                // Right and bottom edges are exclusive. A width of 0 makes this false everywhere,
                // so the whole map must still be kBack.
                const bool in = e.width && x >= e.left && x < e.left + e.width && y >= e.top && y < e.top + e.height;
                const uint32_t p = MapPixel(x, y);
                // Not a colour these tests draw, as theirs have a zero top byte; such a pixel is
                // passed over.
                if (p == 0xFF000000u) continue;
                if (p != (in ? inside : kBack)) {
                    ADD_FAILURE() << what << ": pixel " << x << "," << y << " is " << std::hex << p;
                    ++wrong;
                }
            }
    }
};

TEST_F(TileMode, EventsOfTheTableDrawWhereTheRulesSay) {
    struct Case { const char* what; Event ev; int tileW, tileH; Expect expect; };
    // Position 45, 27 lies in the cell at 40, 20. At x = 39 no column matches and the origin falls
    // back to 0; a press still draws there, a drag does not. At x = 59 even a press draws nothing.
    const Case cases[] = {
        {"left press in column 2, row 1", {true, 1, 45, 27}, 20, 20, {40, 20, 20, 20, true}},
        {"40x40 tile", {true, 1, 45, 27}, 40, 40, {40, 20, 40, 40, true}},
        {"19x19 tile keeps the grid lines", {true, 1, 45, 27}, 19, 19, {40, 20, 19, 19, true}},
        {"grid-line column beyond the guard", {true, 1, 59, 27}, 20, 20, {0, 0, 0, 0, false}},
        {"no column but within the press guard", {true, 1, 39, 27}, 20, 20, {0, 20, 20, 20, true}},
        {"no column, beyond the drag guard", {false, 1, 39, 27}, 20, 20, {0, 0, 0, 0, false}},
        {"corner press", {true, 1, 19, 19}, 20, 20, {0, 0, 20, 20, true}},
        {"corner drag", {false, 1, 19, 19}, 20, 20, {0, 0, 20, 20, false}},
        {"drag left of the surface", {false, 1, -30, 27}, 20, 20, {0, 20, 20, 20, false}},
        {"drag above the surface", {false, 1, 45, -5}, 20, 20, {40, 0, 20, 20, false}},
        {"drag in the last searched column", {false, 1, 610, 27}, 20, 20, {600, 20, 20, 20, false}},
        {"drag past the last searched column", {false, 1, 625, 27}, 20, 20, {0, 0, 0, 0, false}},
        {"middle press", {true, 4, 45, 27}, 20, 20, {0, 0, 0, 0, false}},
        {"drag with left and right", {false, 3, 45, 27}, 20, 20, {0, 0, 0, 0, false}},
        {"drag with the middle button", {false, 4, 45, 27}, 20, 20, {0, 0, 0, 0, false}},
    };
    for (const Case& c : cases) {
        // Map, tile, snapshot file and undo flag are all set anew, so no case can pass on what an
        // earlier one left. ToColorRef is needed because a COLORREF keeps red in the low byte:
        // 0x123456 becomes 0x563412.
        FillMap(forms::ToColorRef(kBack));
        SelectSolidTile(c.tileW, c.tileH, RGB(0xFF, 0, 0));
        DeleteFileW(L"gptmp.~mp");
        main->SetUndoAvailable(false);
        if (c.ev.press) Press(c.ev.button, c.ev.x, c.ev.y);
        else Drag(c.ev.button, c.ev.x, c.ev.y);
        ExpectOnly(c.expect, 0xFF0000, c.what);
        EXPECT_EQ(FileExists(L"gptmp.~mp"), c.expect.snapshot) << c.what;
        // Expected for every row, including those that draw nothing.
        EXPECT_TRUE(UndoAvailable()) << c.what;
    }
}

TEST_F(TileMode, RightButtonErasesOneCellWhateverTheTileSize) {
    // Both the eraser picture and the tile are larger than a cell, yet just 20 x 20 pixels may
    // change.
    main->pbclear.FillBox(0, 0, 24, 24, RGB(0, 0xFF, 0));
    SelectSolidTile(40, 40, RGB(0xFF, 0, 0));
    FillMap(forms::ToColorRef(kBack));
    Press(2, 45, 27);
    ExpectOnly({40, 20, 20, 20, true}, 0x00FF00, "right press");
    FillMap(forms::ToColorRef(kBack));
    Drag(2, 85, 67);
    ExpectOnly({80, 60, 20, 20, false}, 0x00FF00, "right drag");
}

// Column 31 starts at 31 * 20 = 620. The table above expects nothing from a drag at x = 625; at
// this width it must draw.
TEST_F(TileMode, TheWidthOf620SearchesColumn31) {
    main->Canvas.SetWidth(700);  // the image keeps this size when the box shrinks
    main->Canvas.SetWidth(620);
    FillMap(forms::ToColorRef(kBack));
    SelectSolidTile(20, 20, RGB(0xFF, 0, 0));
    Drag(1, 625, 27);
    EXPECT_EQ(MapPixel(620, 20), 0xFF0000u);
}

TEST_F(TileMode, SnapshotHoldsTheMapAsItWasBeforeThePress) {
    FillMap(RGB(1, 2, 3));
    SelectSolidTile(20, 20, RGB(0xFF, 0, 0));
    Press(1, 45, 27);
    const forms::Picture snap = ReadPicture(folder->file(L"gptmp.~mp"));
    ASSERT_FALSE(snap.empty());
    EXPECT_EQ(snap.Width(), main->Canvas.image().width());
    EXPECT_EQ(snap.Height(), main->Canvas.image().height());
    // The same spot is old colour in the snapshot and red on the map, which proves the save came
    // before the stamp.
    EXPECT_EQ(snap.bitmap()->row(25)[45], 0x010203u);   // the cell before the stamp
    EXPECT_EQ(MapPixel(45, 25), 0xFF0000u);

    // Drags and presses that draw nothing leave the snapshot alone.
    const std::string before = ReadBytes(L"gptmp.~mp");
    // This drag does paint, as the last check shows, so the unchanged file is not due to a drag
    // that missed.
    Drag(1, 85, 27);
    Press(1, 59, 27);
    Press(4, 45, 27);
    EXPECT_EQ(ReadBytes(L"gptmp.~mp"), before);
    EXPECT_EQ(MapPixel(85, 25), 0xFF0000u);
}

TEST_F(TileMode, MoveWithNoButtonDoesNothingAtAll) {
    FillMap(forms::ToColorRef(kBack));
    Drag(0, 45, 27);
    ExpectOnly({0, 0, 0, 0, false}, 0, "move");
    // The test never sets the flag, so it relies on the fixture starting with undo unavailable.
    EXPECT_FALSE(UndoAvailable());
}

TEST_F(TileMode, PressStopsWhenTheSnapshotCannotBeWritten) {
    FillMap(forms::ToColorRef(kBack));
    SelectSolidTile(20, 20, RGB(0xFF, 0, 0));
    // A folder where the snapshot file should be makes the save fail.
    DeleteFileW(L"gptmp.~mp");
    CreateDirectoryW(L"gptmp.~mp", nullptr);
    Press(1, 45, 27);
    // A second press in another cell, to show that the message is not repeated and the map still
    // stays untouched.
    Press(1, 85, 27);
    ExpectOnly({0, 0, 0, 0, false}, 0, "press without snapshot");
    EXPECT_FALSE(UndoAvailable());
    ASSERT_EQ(dialogs->messages.size(), 1u);  // told once, not at every press
    EXPECT_NE(dialogs->messages[0].text.find(L"gptmp.~mp"), std::wstring::npos);
    // DeleteFileW does not remove folders, so this one needs its own call.
    RemoveDirectoryW(L"gptmp.~mp");
}
