// The palettes: the 76-row table against the embedded pictures, the boxes on
// their pages, selection by a real click, the page and tile set switches.
#include "tests/editing/editing.h"

#include "app/resources.h"
#include "rules/palette_table.h"

#include <commctrl.h>

#include <cwctype>

namespace {

forms::Picture TilePicture(const TileEntry& e) {
    std::wstring name = e.BoxName;
    // The embedded pictures carry the box's name in capitals: pb4040 is looked up as PB4040.
    for (auto& c : name) c = static_cast<wchar_t>(std::towupper(c));
    return LoadAsset(name.c_str());
}

// Compares red with green and green with blue, which makes all three equal: 0xAAAAAA counts as
// grey, 0xAAAAAB does not.
bool Grey(uint32_t p) { return (p >> 16 & 0xFF) == (p >> 8 & 0xFF) && (p >> 8 & 0xFF) == (p & 0xFF); }

RECT RectIn(HWND child, HWND parent) {
    RECT r;
    GetWindowRect(child, &r);
    // Maps both corners, hence 2, from screen to the parent's client coordinates, the ones in
    // which the table gives its places.
    MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

} // namespace

TEST(PaletteTable, EmbeddedPicturesHaveTheSizeAndColouringOfTheirRow) {
    for (const TileEntry& e : kPalette) {
        const std::string what = Narrow(e.BoxName);
        const forms::Picture p = TilePicture(e);
        ASSERT_FALSE(p.empty()) << what;
        EXPECT_EQ(p.Width(), e.ImageWidth) << what;
        EXPECT_EQ(p.Height(), e.ImageHeight) << what;
        int grey = 0;
        for (int y = 0; y < p.Height(); ++y)
            for (int x = 0; x < p.Width(); ++x) grey += Grey(PixelOf(p, x, y));
        // Set 1 must be grey in every pixel. A tile of set 0 may hold some greys, but fewer than
        // half: under 200 of a 20 x 20 tile's 400.
        if (e.SetIndex == 1)
            EXPECT_EQ(grey, p.Width() * p.Height()) << what << ": set 1 is black, white and grey only";
        else
            EXPECT_LT(grey, p.Width() * p.Height() / 2) << what << ": set 0 is in colour";
    }
}

class Palette : public EditingTest {};

TEST_F(Palette, BoxesSitOnTheirPagesWithTheirPictureTooltipAndPageColour) {
    const uint32_t page = forms::ToPixel(GetSysColor(COLOR_BTNFACE));
    for (size_t i = 0; i < kPaletteSize; ++i) {
        const TileEntry& e = kPalette[i];
        const std::string what = Narrow(e.BoxName);
        forms::PictureBox& box = main->PaletteBox(i);
        ASSERT_EQ(&box, main->PaletteBox(e.BoxName)) << what;
        forms::Frame& frame = e.SetIndex == 0 ? main->Frame1(e.FrameIndex) : main->Frame2(e.FrameIndex);
        ASSERT_EQ(GetParent(box.hWnd()), frame.hWnd()) << what;
        const RECT r = RectIn(box.hWnd(), frame.hWnd());
        EXPECT_EQ(r.left, e.Left) << what;
        EXPECT_EQ(r.top, e.Top) << what;
        EXPECT_EQ(r.right - r.left, e.BoxWidth) << what;
        EXPECT_EQ(r.bottom - r.top, e.BoxHeight) << what;

        // The tooltip the window system shows for the box.
        TOOLINFOW ti = {};
        wchar_t text[80] = {};
        // The size without the newer trailing field, which older versions of the common controls
        // also accept; with a size it does not know, the tooltip ignores the request.
        ti.cbSize = TTTOOLINFOW_V2_SIZE;
        // A tool is found by its owner window and id together. The boxes are registered with the
        // page as owner and their own handle as id.
        ti.hwnd = frame.hWnd();
        ti.uId = reinterpret_cast<UINT_PTR>(box.hWnd());
        // TOOLINFOW has no field for the buffer's length, so text must be long enough for the
        // longest tile name.
        ti.lpszText = text;
        ASSERT_TRUE(SendMessageW(main->ToolTips(), TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&ti))) << what;
        EXPECT_EQ(std::wstring(text), e.TileName) << what;

        // The image at the top left, the page's colour beyond it.
        const forms::Picture p = TilePicture(e);
        int wrong = 0;
        for (int y = 0; y < e.BoxHeight; ++y)
            for (int x = 0; x < e.BoxWidth; ++x) {
                const bool inImage = x < e.ImageWidth && y < e.ImageHeight;
                wrong += PixelOf(box, x, y) != (inImage ? PixelOf(p, x, y) : page);
            }
        EXPECT_EQ(wrong, 0) << what;
    }
}

TEST_F(Palette, EveryPixelOfATilesImageBelongsToItsOwnBox) {
    // Some boxes reach into the next slot below; their margin must not hide
    // the image of the tile there.
    for (size_t i = 0; i < kPaletteSize; ++i) {
        const TileEntry& e = kPalette[i];
        const HWND page = GetParent(main->PaletteBox(i).hWnd());
        // ChildWindowFromPointEx gives the frontmost child at a point, so each image pixel covered
        // by a neighbouring box counts once.
        int elsewhere = 0;
        for (int y = 0; y < e.ImageHeight; ++y)
            for (int x = 0; x < e.ImageWidth; ++x)
                elsewhere += ChildWindowFromPointEx(page, {e.Left + x, e.Top + y}, CWP_SKIPINVISIBLE) !=
                             main->PaletteBox(i).hWnd();
        EXPECT_EQ(elsewhere, 0) << Narrow(e.BoxName);
    }
}

TEST_F(Palette, AClickAnywhereInABoxSelectsItsTile) {
    for (size_t i = 0; i < kPaletteSize; ++i) {
        const TileEntry& e = kPalette[i];
        const std::string what = Narrow(e.BoxName);
        main->WallButton_Click();  // Wall Mode; the selection returns to Tile Mode
        // Sets up what a big custom tile leaves behind, so that the checks on Label6 and Picture1
        // below see a real change.
        main->Label6.SetVisible(true);
        main->Picture1.SetVisible(false);
        // The bottom-right pixel of the box lies beyond its image.
        ClickAt(main->PaletteBox(i).hWnd(), e.BoxWidth - 1, e.BoxHeight - 1);
        EXPECT_EQ(main->Label2.Caption(), e.TileName) << what;
        EXPECT_EQ(Status(), std::wstring(e.TileName) + L" tile selected") << what;
        // The stamp can be smaller than the image: ptstaircase has a 40 x 20 picture and a 39 x 19
        // stamp. The loop below therefore compares only the stamp's part.
        EXPECT_EQ(main->Picture1.Width(), e.StampWidth) << what;
        EXPECT_EQ(main->Picture1.Height(), e.StampHeight) << what;
        EXPECT_EQ(main->Picture1.Left(), 93) << what;
        EXPECT_EQ(main->Picture1.Top(), 89) << what;
        EXPECT_TRUE(main->Picture1.Visible()) << what;
        EXPECT_FALSE(main->Label6.Visible()) << what;
        EXPECT_TRUE(TileModeShown()) << what;
        const forms::Picture p = TilePicture(e);
        int wrong = 0;
        for (int y = 0; y < e.StampHeight; ++y)
            for (int x = 0; x < e.StampWidth; ++x) wrong += PixelOf(main->Picture1, x, y) != PixelOf(p, x, y);
        EXPECT_EQ(wrong, 0) << what;
    }
}

TEST_F(Palette, BigFloorCoversItsGridLinesAndPoolKeepsThem) {
    dialogs->answers = {IDYES};  // gridlines
    main->mnuFileNew_Click();
    const uint32_t grid = 0xAAAAAA;
    // Grid lines take the last pixel of each 20-pixel cell: 19, 39 and so on.
    ASSERT_EQ(MapPixel(39, 10), grid);
    ASSERT_EQ(MapPixel(19, 10), grid);

    ClickAt(main->PaletteBox(L"pb4040")->hWnd(), 3, 3);
    Press(1, 5, 5);
    EXPECT_EQ(MapDiffers(main->PaletteBox(L"pb4040")->GetPicture(), 0, 0, 40, 40), 0);
    // Column 40 is the first beyond the stamp and no grid line, so it must still be white.
    EXPECT_EQ(MapPixel(40, 10), 0xFFFFFFu);

    dialogs->answers = {IDYES};
    main->mnuFileNew_Click();
    main->TileSetSelector.SetListIndex(1);
    ClickAt(main->PaletteBox(L"ptpool")->hWnd(), 3, 3);
    Press(1, 5, 5);
    const forms::Picture pool = main->PaletteBox(L"ptpool")->GetPicture();
    // The stamp is 39 x 39 and fills 0 to 38, so the line at 39 lies just outside it.
    EXPECT_EQ(MapDiffers(pool, 0, 0, 39, 39), 0);
    // The lines inside the block take the image's pixels; those along its
    // right and bottom edges stay.
    EXPECT_EQ(MapPixel(19, 5), PixelOf(pool, 19, 5));
    EXPECT_EQ(MapPixel(5, 19), PixelOf(pool, 5, 19));
    for (int k = 0; k < 40; ++k) {
        EXPECT_EQ(MapPixel(39, k), grid) << k;
        EXPECT_EQ(MapPixel(k, 39), grid) << k;
    }
}

TEST_F(Palette, SelectedTileStampsAfterWallModeAndASwitchOfTileSet) {
    ClickAt(main->PaletteBox(L"pbbed")->hWnd(), 1, 1);
    main->WallButton_Click();
    main->WallButton_Click();  // Door Mode
    ClickAt(main->PaletteBox(L"pbchest")->hWnd(), 1, 1);
    // The chest was chosen while set 0 was current. The selection must outlive the switch to set
    // 1, so the stamp below is still the chest.
    main->TileSetSelector.SetListIndex(1);
    EXPECT_EQ(Status(), L"Chest tile selected");  // the switch writes no status
    EXPECT_EQ(main->Label2.Caption(), L"Chest");
    FillMap(RGB(1, 2, 3));
    Press(1, 45, 27);
    EXPECT_EQ(MapDiffers(main->PaletteBox(L"pbchest")->GetPicture(), 40, 20, 20, 20), 0);
    main->WallButton_Click();
    EXPECT_EQ(main->lbMode.Caption(), L"Wall");  // from Tile Mode, never Door Mode
}

namespace {
struct Shown {
    bool strip1, strip2;
    int page1, page2;  // the visible page of each set, 0 none
};
} // namespace

class PageSwitch : public EditingTest {
protected:
    // Reduces the window to the one visible page of each set. With pages 2 and 3 both showing,
    // page1 goes 0, 2, -1; a further page leaves it at -1, which no expected value matches.
    Shown Visibility() {
        Shown s = {main->TabStrip1.Visible(), main->TabStrip2.Visible(), 0, 0};
        for (int i = 1; i <= 4; ++i)
            if (main->Frame1(i).Visible()) s.page1 = s.page1 ? -1 : i;  // -1: more than one
        for (int i = 1; i <= 2; ++i)
            if (main->Frame2(i).Visible()) s.page2 = s.page2 ? -1 : i;
        return s;
    }
    void Expect(const Shown& want, const std::string& what) {
        const Shown s = Visibility();
        EXPECT_EQ(s.strip1, want.strip1) << what;
        EXPECT_EQ(s.strip2, want.strip2) << what;
        EXPECT_EQ(s.page1, want.page1) << what;
        EXPECT_EQ(s.page2, want.page2) << what;
        // CurFrame1 and CurFrame2 must agree with their strips at every step, also for the set
        // that is hidden.
        EXPECT_EQ(main->CurFrame1, main->TabStrip1.SelectedIndex()) << what;
        EXPECT_EQ(main->CurFrame2, main->TabStrip2.SelectedIndex()) << what;
    }
};

TEST_F(PageSwitch, PagesAndSetsSwitchAndEachSetKeepsItsPage) {
    Expect({true, false, 1, 0}, "start");
    EXPECT_EQ(main->TabStrip1.TabCount(), 4);
    EXPECT_EQ(main->TabStrip2.TabCount(), 2);
    // Wall Mode and its status text are the state that the switches must leave alone; both are
    // checked at the end.
    main->WallButton_Click();
    const std::wstring status = Status();

    main->TabStrip1.SetSelectedIndex(3);
    Expect({true, false, 3, 0}, "Various");
    EXPECT_EQ(main->CurFrame1, 3);
    main->TabStrip1.SetSelectedIndex(3);  // the page already shown
    Expect({true, false, 3, 0}, "Various again");

    main->TileSetSelector.SetListIndex(1);
    Expect({false, true, 0, 1}, "TSR Original");
    main->TabStrip2.SetSelectedIndex(2);
    Expect({false, true, 0, 2}, "TSR Custom");
    main->TileSetSelector.SetListIndex(1);  // the current set again
    Expect({false, true, 0, 2}, "TSR Original again");

    main->TileSetSelector.SetListIndex(0);
    Expect({true, false, 3, 0}, "back to set 0");
    EXPECT_EQ(main->TabStrip1.SelectedIndex(), 3);
    main->TileSetSelector.SetListIndex(-1);  // no item: nothing changes
    Expect({true, false, 3, 0}, "list index -1");
    main->TileSetSelector.SetListIndex(1);
    Expect({false, true, 0, 2}, "set 1 keeps its page");

    // The switches keep the mode, the tile and the status line.
    EXPECT_EQ(main->WallMode, -1);
    EXPECT_EQ(main->Label2.Caption(), L"Floor");
    EXPECT_EQ(Status(), status);
}

TEST_F(PageSwitch, PagesLieInFrontOfTheirStripBelowTheTabs) {
    struct Case { forms::TabStrip& strip; forms::Frame& page; int set, tab; };
    Case cases[] = {
        {main->TabStrip1, main->Frame1(1), 0, 1}, {main->TabStrip1, main->Frame1(2), 0, 2},
        {main->TabStrip1, main->Frame1(3), 0, 3}, {main->TabStrip1, main->Frame1(4), 0, 4},
        {main->TabStrip2, main->Frame2(1), 1, 1}, {main->TabStrip2, main->Frame2(2), 1, 2},
    };
    for (Case& c : cases) {
        // First the set, then the tab: the page must be the visible one, since CWP_SKIPINVISIBLE
        // passes over hidden windows.
        main->TileSetSelector.SetListIndex(c.set);
        c.strip.SetSelectedIndex(c.tab);
        const std::string what = "set " + std::to_string(c.set) + " page " + std::to_string(c.tab);
        const HWND form = main->hWnd();
        const RECT page = RectIn(c.page.hWnd(), form);
        // A point near the page's top, where the strip lies behind it. Only direct children of the
        // form are searched, so the answer cannot be a control on the page.
        const POINT inside = {page.left + 70, page.top + 3};
        EXPECT_EQ(ChildWindowFromPointEx(form, inside, CWP_SKIPINVISIBLE), c.page.hWnd()) << what;
        // The row of tabs lies above the page.
        RECT tab = {};
        // Tabs count from 1 in TabStrip but from 0 in the message, hence c.tab - 1. The rectangle
        // is relative to the strip, so strip.top is added below.
        SendMessageW(c.strip.hWnd(), TCM_GETITEMRECT, WPARAM(c.tab - 1), reinterpret_cast<LPARAM>(&tab));
        const RECT strip = RectIn(c.strip.hWnd(), form);
        EXPECT_LE(strip.top + tab.bottom, page.top) << what;
    }
}

TEST_F(PageSwitch, AllTabsShowInOneRow) {
    // The captions are set in Arial Narrow; where the system has no narrow
    // face under that name, four captions cannot fit 154 pixels.
    HDC dc = GetDC(main->TabStrip1.hWnd());
    HGDIOBJ old = SelectObject(dc, forms::GetFont({L"Arial Narrow", 8.25f, false}));
    SIZE all = {};
    // The four captions joined, 5 + 9 + 7 + 6 = 27 characters, measured without the tabs' padding.
    GetTextExtentPoint32W(dc, L"TilesFurnitureVariousCustom", 27, &all);
    wchar_t face[64] = {};
    // The font mapper may put another face in place of the one asked for; this reads the one
    // really used, for the skip message.
    GetTextFaceW(dc, 64, face);
    // The old font goes back before the DC is released, and both happen before the skip, which
    // returns from the test.
    SelectObject(dc, old);
    ReleaseDC(main->TabStrip1.hWnd(), dc);
    // A limit of 130 out of 154 pixels leaves 24 for the padding of four tabs, 6 each.
    if (all.cx > 130) GTEST_SKIP() << "\"Arial Narrow\" is set in " << Narrow(face) << ", " << all.cx << " pixels wide";

    for (forms::TabStrip* strip : {&main->TabStrip1, &main->TabStrip2}) {
        RECT client, last;
        GetClientRect(strip->hWnd(), &client);
        SendMessageW(strip->hWnd(), TCM_GETITEMRECT, WPARAM(strip->TabCount() - 1), reinterpret_cast<LPARAM>(&last));
        EXPECT_LE(last.right, client.right);
        EXPECT_EQ(SendMessageW(strip->hWnd(), TCM_GETROWCOUNT, 0, 0), 1);
        // A tab control creates this up-down child only when its tabs do not fit, so a null handle
        // is a pass as well.
        const HWND arrows = FindWindowExW(strip->hWnd(), nullptr, UPDOWN_CLASSW, nullptr);
        EXPECT_TRUE(!arrows || !IsWindowVisible(arrows)) << "scroll arrows shown";
    }
}
