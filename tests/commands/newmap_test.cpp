// File > New: the question, the white fill of the visible surface, the grid
// ruled over the grid's extent, the eraser, the flag and the caption.
#include "tests/support/main_window.h"

#include "tests/commands/files.h"

namespace {
constexpr uint32_t kGrey = 0xAAAAAAu;
constexpr uint32_t kWhite = 0xFFFFFFu;
constexpr uint32_t kOld = 0x402010u;   // what the map held before New
} // namespace

class NewMap : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // An image larger than the grid's extent, all of it in one colour, so
        // that what New paints and what it leaves show apart.
        const float width = main->Canvas.Width(), height = main->Canvas.Height();
        main->Canvas.SetWidth(1500);
        main->Canvas.SetHeight(1300);
        main->Canvas.SetWidth(width);
        main->Canvas.SetHeight(height);
        FillMap(RGB(0x40, 0x20, 0x10));
        window = forms::ToPixel(GetSysColor(COLOR_WINDOW));
    }
    void New(int answer) {
        dialogs->answers = {answer};
        main->mnuFileNew_Click();
    }
    uint32_t EraserPixel(int x, int y) {
        GdiFlush();
        return main->pbclear.image().row(y)[x];
    }
    // What a map pixel inside the visible area is after New.
    static uint32_t Visible(bool grid, int x, int y) {
        return grid && (x % 20 == 19 || y % 20 == 19) ? kGrey : kWhite;
    }
    uint32_t window = 0;
};

TEST_F(NewMap, AsksWhetherToRuleGridlines) {
    New(IDCANCEL);
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text, L"Do you want gridlines on your new map?");
    EXPECT_EQ(dialogs->messages[0].title, L"New map");
    EXPECT_EQ(dialogs->messages[0].style, UINT(MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON1));
}

TEST_F(NewMap, CancelOrClosingTheBoxChangesNothing) {
    main->SetCaption(L"Grimplan - old.bmp");
    main->HasFileName = -1;
    dialogs->answers = {IDYES};
    main->mnuFileNew_Click();           // an eraser with grid lines, to see it kept
    FillMap(RGB(0x40, 0x20, 0x10));
    main->SetCaption(L"Grimplan - old.bmp");
    main->HasFileName = -1;
    for (int answer : {IDCANCEL, 0}) {  // closing the box gives Cancel; 0 is a box that failed
        New(answer);
        EXPECT_EQ(MapPixel(0, 0), kOld);
        EXPECT_EQ(MapPixel(19, 19), kOld);
        EXPECT_EQ(EraserPixel(19, 5), kGrey);
        EXPECT_EQ(main->Caption(), L"Grimplan - old.bmp");
        EXPECT_EQ(main->HasFileName, -1);
    }
}

TEST_F(NewMap, WithGridlinesGivesThePixelsOfTheRule) {
    const int width = main->Canvas.ScaleWidth(), height = main->Canvas.ScaleHeight();
    New(IDYES);
    EXPECT_EQ(MapPixel(0, 0), kWhite);
    EXPECT_EQ(MapPixel(20, 20), kWhite);
    EXPECT_EQ(MapPixel(19, 0), kGrey);
    EXPECT_EQ(MapPixel(0, 19), kGrey);
    EXPECT_EQ(MapPixel(19, 19), kGrey);
    for (int y = 0; y < height; ++y) ASSERT_EQ(MapPixel(39, y), kGrey) << "row " << y;
    for (int x = 0; x < width; ++x) ASSERT_EQ(MapPixel(x, 39), kGrey) << "column " << x;
    int wrong = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) wrong += MapPixel(x, y) != Visible(true, x, y);
    EXPECT_EQ(wrong, 0);
    // The surface has its size back; its image keeps the grid up to the
    // extent, over what it held there before: 71 columns and 58 rows land.
    EXPECT_EQ(main->Canvas.ScaleWidth(), width);
    EXPECT_EQ(main->Canvas.ScaleHeight(), height);
    EXPECT_EQ(main->Canvas.Width(), 617);
    EXPECT_EQ(MapPixel(1419, 1000), kGrey);
    EXPECT_EQ(MapPixel(1000, 1159), kGrey);
    EXPECT_EQ(MapPixel(1000, 1000), kOld);     // beyond the visible area: not filled
    EXPECT_EQ(MapPixel(width, 5), kOld);       // the fill stops at the visible edge
    EXPECT_EQ(MapPixel(5, height), kOld);
    EXPECT_EQ(MapPixel(1439, 1000), kOld);     // the 72nd column lies beyond the enlarged surface
    EXPECT_EQ(MapPixel(1000, 1179), kOld);     // and so does the 59th row
    EXPECT_EQ(MapPixel(1419, 1170), kOld);     // columns end at the enlarged surface's bottom edge
    EXPECT_EQ(MapPixel(1430, 1159), kOld);     // rows at its right edge
}

TEST_F(NewMap, WithoutGridlinesAfterGridlinesIsPlainWhereVisible) {
    const int width = main->Canvas.ScaleWidth(), height = main->Canvas.ScaleHeight();
    New(IDYES);
    New(IDNO);
    int wrong = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) wrong += MapPixel(x, y) != kWhite;
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(MapPixel(1419, 1000), kGrey);    // lines beyond the visible area stay
    for (int y = 0; y < 25; ++y)
        for (int x = 0; x < 25; ++x) ASSERT_EQ(EraserPixel(x, y), window) << x << "," << y;
}

TEST_F(NewMap, TheEraserKeepsTheCellsGridLinesOnlyAfterGridlines) {
    for (int answer : {IDYES, IDNO}) {
        SCOPED_TRACE(answer == IDYES ? "with gridlines" : "without");
        New(answer);
        const bool grid = answer == IDYES;
        for (int y = 0; y < 25; ++y)
            for (int x = 0; x < 25; ++x)
                ASSERT_EQ(EraserPixel(x, y), grid && (x == 19 || y == 19) ? kGrey : window) << x << "," << y;
        // A stamp, then the right button erases the cell (40, 20).
        Press(1, 45, 27);
        Press(2, 45, 27);
        for (int y = 20; y < 40; ++y)
            for (int x = 40; x < 60; ++x) {
                const uint32_t want = grid && (x == 59 || y == 39) ? kGrey : window;
                ASSERT_EQ(MapPixel(x, y), want) << x << "," << y;
            }
        EXPECT_EQ(MapPixel(39, 30), Visible(grid, 39, 30));   // the neighbour's line is untouched
    }
}

TEST_F(NewMap, ChangesOnlyTheMapTheEraserTheFlagAndTheCaption) {
    dialogs->files = {folder->file(L"old.bmp")};
    main->mnuFileSaveAs_Click();
    ASSERT_EQ(main->Caption(), L"Grimplan - old.bmp");
    ASSERT_EQ(main->HasFileName, -1);
    Press(1, 45, 27);                       // Undo available, a snapshot written
    const std::string snapshot = ReadBytes(L"gptmp.~mp");
    main->WallButton.Click();
    main->SetStatusText(L"Wall Mode selected");
    New(IDYES);
    EXPECT_EQ(main->Caption(), L"Grimplan");
    EXPECT_EQ(main->HasFileName, 0);
    EXPECT_EQ(main->MapFileName, folder->file(L"old.bmp"));
    EXPECT_TRUE(UndoAvailable());
    EXPECT_EQ(ReadBytes(L"gptmp.~mp"), snapshot);
    EXPECT_EQ(main->WallMode, -1);
    EXPECT_EQ(main->Label2.Caption(), L"Floor");
    EXPECT_EQ(main->Picture1.Width(), 20);
    EXPECT_EQ(main->sbStatusBar.SimpleText(), L"Wall Mode selected");
    EXPECT_EQ(main->TileSetSelector.ListIndex(), 0);
    // The next Save runs Save As, which offers the earlier name.
    main->mnuFileSave_Click();
    ASSERT_EQ(dialogs->fileRequests.size(), 2u);
    EXPECT_EQ(dialogs->fileRequests[1].title, L"Save As");
    EXPECT_EQ(dialogs->fileRequests[1].fileName, folder->file(L"old.bmp"));
}

TEST_F(NewMap, TheNewMapShowsWhenTheWindowNextPaints) {
    main->Show();
    UpdateWindow(main->hWnd());
    for (int answer : {IDNO, IDYES}) {
        FillMap(RGB(0x40, 0x20, 0x10));
        main->mnuViewRefresh_Click();
        New(answer);
        UpdateWindow(main->Canvas.hWnd());
        HDC screen = GetDC(main->Canvas.hWnd());
        const COLORREF shown = GetPixel(screen, 5, 5), line = GetPixel(screen, 19, 5);
        ReleaseDC(main->Canvas.hWnd(), screen);
        EXPECT_EQ(shown, RGB(255, 255, 255));
        EXPECT_EQ(line, answer == IDYES ? RGB(0xAA, 0xAA, 0xAA) : RGB(255, 255, 255));
    }
}
