// The real grimplan.exe, worked from this process through its windows as a
// user would; every result is read back from the files it writes.
#include "forms/menu.h"
#include "forms/picture.h"
#include "tests/support/files.h"
#include "tests/e2e/program.h"
#include "tests/support/main_window.h"
#include "tests/support/screen.h"

#include <commctrl.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Menu commands by their keys: item k of the main window's menu table has the
// identifier forms::MenuBar::kFirstId + k.
constexpr UINT kFileNew = MainMenuBar::Id(MainMenu::mnuFileNew);
constexpr UINT kFileOpen = MainMenuBar::Id(MainMenu::mnuFileOpen);
constexpr UINT kFileSaveAs = MainMenuBar::Id(MainMenu::mnuFileSaveAs);
constexpr UINT kEditUndo = MainMenuBar::Id(MainMenu::mnuEditUndo);
constexpr UINT kViewStatusBar = MainMenuBar::Id(MainMenu::mnuViewStatusBar);
// Toolbar buttons by position, from 1 (app/menus.cpp).
constexpr int kSaveButton = 3;

// Places in the main window's client area and on its pages.
constexpr POINT kModeButton = {60, 42};
constexpr POINT kRotateRight = {40, 126};
constexpr POINT kRotateLeft = {12, 126};
constexpr POINT kTabStrip = {20, 200};
constexpr POINT kLoadButton = {10, 15};   // on a "Custom" page
constexpr POINT kPreview = {95, 91};      // the selected tile's preview

constexpr uint32_t kGrey = 0xAAAAAA, kWhite = 0xFFFFFF, kBlack = 0x000000;


// A picture embedded in the program that runs.
forms::Picture Asset(const wchar_t* name) {
    static HMODULE exe = LoadLibraryExW(ProgramPath().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    forms::Picture p = forms::LoadPictureResource(name, exe);
    EXPECT_FALSE(p.empty()) << "no picture " << Narrow(name) << " in grimplan.exe";
    return p;
}

uint32_t PixelOf(const forms::Picture& p, int x, int y) {
    if (!p.bitmap() || x < 0 || y < 0 || x >= p.Width() || y >= p.Height()) return 0xFF000000u;
    return p.bitmap()->row(y)[x] & 0xFFFFFFu;  // without the alpha of a decoded picture
}

// Whether the map's w x h rectangle at (x, y) holds the expected pixels.
testing::AssertionResult Shows(const forms::Picture& map, int x, int y, int w, int h,
                               const std::function<uint32_t(int, int)>& expected) {
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            if (PixelOf(map, x + i, y + j) != expected(i, j))
                return testing::AssertionFailure()
                       << "pixel (" << x + i << ", " << y + j << ") is " << std::hex << PixelOf(map, x + i, y + j)
                       << ", expected " << expected(i, j);
    return testing::AssertionSuccess();
}
testing::AssertionResult ShowsTile(const forms::Picture& map, int x, int y, const forms::Picture& tile, int w, int h) {
    return Shows(map, x, y, w, h, [&](int i, int j) { return PixelOf(tile, i, j); });
}
testing::AssertionResult ShowsColour(const forms::Picture& map, int x, int y, int w, int h, uint32_t colour) {
    return Shows(map, x, y, w, h, [=](int, int) { return colour; });
}

class EndToEnd : public testing::Test {
protected:
    void SetUp() override {
        program = std::make_unique<Program>(folder.path());
        ASSERT_TRUE(program->Started());
    }
    void TearDown() override {
        if (program && program->Started() && IsWindow(program->Main()) && !HasFailure()) CloseWithoutSaving();
        program.reset();   // kills it if it is still there
    }

    std::wstring File(const std::wstring& name) const { return folder.file(name); }

    // File > Save As to a new file of the scratch folder, read back.
    forms::Picture SaveAs(const std::wstring& name) {
        program->Menu(kFileSaveAs);
        if (!program->ChooseFile(L"Save As", File(name))) return {};
        if (!WaitFor(L"the map file " + name, [&] { return FileExists(File(name)); })) return {};
        return ReadPicture(File(name));
    }
    void Open(const std::wstring& name) {
        program->Menu(kFileOpen);
        program->ChooseFile(L"Open", File(name));
    }
    void NewMap(int gridlines) {
        program->Menu(kFileNew);
        program->Answer(L"New map", gridlines);
    }
    // Left press and release on the canvas.
    void Stamp(int x, int y) {
        program->Press(1, x, y);
        program->Release(1, x, y);
    }
    void ClickMainButton(POINT at) {
        HWND button = Program::ChildAt(program->Main(), L"BUTTON", at.x, at.y);
        ASSERT_NE(button, nullptr) << "no button at (" << at.x << ", " << at.y << ")";
        program->ClickButton(button);
    }
    // Picks a file through the "Load..." button of the "Custom" page.
    void LoadCustomTile(const std::wstring& path) {
        HWND tabs = Program::ChildAt(program->Main(), WC_TABCONTROLW, kTabStrip.x, kTabStrip.y);
        ASSERT_NE(tabs, nullptr) << "no tab strip";
        program->SelectTab(tabs, 3);     // "Custom"
        HWND load = nullptr;
        ASSERT_TRUE(WaitFor(L"the \"Load...\" button of the Custom page", [&] {
            HWND page = program->VisiblePage();
            load = page ? Program::ChildAt(page, L"BUTTON", kLoadButton.x, kLoadButton.y) : nullptr;
            return load != nullptr;
        }));
        program->ClickButton(load);
        ASSERT_TRUE(program->ChooseFile(L"Load", path));
    }
    // Clicks the palette box at this place of the visible page.
    void ClickPaletteBox(int x, int y) {
        HWND page = program->VisiblePage();
        ASSERT_NE(page, nullptr) << "no palette page shown";
        HWND box = Program::ChildAt(page, L"GrimplanPictureBox", x, y);
        ASSERT_NE(box, nullptr) << "no palette box at (" << x << ", " << y << ") of the page";
        Program::Click(box, 2, 2);
    }
    void CloseWithoutSaving() {
        PostMessageW(program->Main(), WM_CLOSE, 0, 0);
        ASSERT_TRUE(program->Answer(L"Save?", IDNO));
        DWORD code = 0;
        ASSERT_TRUE(program->WaitExit(code));
        EXPECT_EQ(code, 0u);
    }

    ScratchFolder folder;
    std::unique_ptr<Program> program;
};

TEST_F(EndToEnd, LeftPressAndDragStampRightPressErasesAndClosingWithNoDeletesTheSnapshot) {
    EXPECT_TRUE(FileExists(File(L"gptmp.~mp"))) << "no snapshot written at start-up";
    const uint32_t background = forms::ToPixel(GetSysColor(COLOR_WINDOW));
    program->Press(1, 45, 27);   // column 2, row 1
    program->Drag(65, 27);       // column 3, row 1: a drag stamps too
    program->Release(1, 65, 27);
    program->Press(2, 65, 27);
    program->Release(2, 65, 27);

    const forms::Picture map = SaveAs(L"map.bmp");
    ASSERT_FALSE(map.empty());
    EXPECT_TRUE(ShowsTile(map, 40, 20, Asset(L"PBFLOOR"), 20, 20));
    EXPECT_TRUE(ShowsColour(map, 60, 20, 20, 20, background)) << "the right press did not erase";
    EXPECT_TRUE(ShowsColour(map, 0, 0, 40, 20, background));
    EXPECT_EQ(program->Caption(), L"Grimplan - map.bmp");
    // The snapshot of the erasing press holds the map before it.
    EXPECT_TRUE(ShowsTile(ReadPicture(File(L"gptmp.~mp")), 60, 20, Asset(L"PBFLOOR"), 20, 20));

    CloseWithoutSaving();
    EXPECT_FALSE(FileExists(File(L"gptmp.~mp"))) << "the snapshot was not deleted";
    EXPECT_TRUE(FileExists(File(L"map.bmp")));
}

TEST_F(EndToEnd, NewStampSaveAsUndoAndOpenThroughTheMenus) {
    NewMap(IDYES);
    Stamp(45, 27);
    const forms::Picture saved = SaveAs(L"stamped.bmp");
    ASSERT_FALSE(saved.empty());
    EXPECT_EQ(PixelOf(saved, 0, 0), kWhite);
    EXPECT_EQ(PixelOf(saved, 20, 20), kWhite);
    for (POINT grid : {POINT{19, 0}, POINT{0, 19}, POINT{19, 19}, POINT{39, 5}, POINT{5, 39}})
        EXPECT_EQ(PixelOf(saved, grid.x, grid.y), kGrey) << "no grid line at (" << grid.x << ", " << grid.y << ")";
    EXPECT_TRUE(ShowsTile(saved, 40, 20, Asset(L"PBFLOOR"), 20, 20));
    EXPECT_EQ(program->Caption(), L"Grimplan - stamped.bmp");

    program->Menu(kEditUndo);
    const forms::Picture undone = SaveAs(L"undone.bmp");
    ASSERT_FALSE(undone.empty());
    EXPECT_TRUE(ShowsColour(undone, 40, 20, 19, 19, kWhite)) << "Undo left the stamp";
    EXPECT_TRUE(ShowsColour(undone, 59, 20, 1, 20, kGrey)) << "Undo lost the grid line";
    EXPECT_TRUE(ShowsColour(undone, 40, 39, 20, 1, kGrey)) << "Undo lost the grid line";

    Open(L"stamped.bmp");
    const forms::Picture reopened = SaveAs(L"reopened.bmp");
    ASSERT_FALSE(reopened.empty());
    EXPECT_TRUE(ShowsTile(reopened, 0, 0, saved, saved.Width(), saved.Height())) << "Open did not load the map";

    // Save, from the toolbar, writes where the last Save As did, without asking.
    Stamp(85, 27);
    program->ToolbarButton(kSaveButton);
    ASSERT_TRUE(program->Answer(L"Grimplan", IDOK)) << "no \"Map saved as\" message";
    const forms::Picture resaved = ReadPicture(File(L"reopened.bmp"));
    EXPECT_TRUE(ShowsTile(resaved, 80, 20, Asset(L"PBFLOOR"), 20, 20));
    EXPECT_TRUE(ShowsTile(resaved, 40, 20, Asset(L"PBFLOOR"), 20, 20));
}

TEST_F(EndToEnd, PaletteTilesOfBothSetsWallsAndDoors) {
    ClickPaletteBox(5, 40);          // "Big Floor" on the first page of set 0
    Stamp(105, 105);
    const HWND setZeroPage = program->VisiblePage();
    program->SelectTileSet(1);
    ASSERT_TRUE(WaitFor(L"the pages of tile set 1", [&] {
        HWND page = program->VisiblePage();
        return page && page != setZeroPage;
    }));
    ClickPaletteBox(5, 5);           // "Elevation Square" on the first page of set 1
    Stamp(205, 105);

    ClickMainButton(kModeButton);    // Wall Mode
    Stamp(41, 30);                   // a vertical wall on line x = 40 beside row 1
    ClickMainButton(kModeButton);    // Door Mode
    Stamp(50, 61);                   // a horizontal door on line y = 60 beside column 2
    program->Press(2, 81, 30);       // a vertical secret door on line x = 80 beside row 1
    program->Release(2, 81, 30);

    const forms::Picture map = SaveAs(L"dungeon.bmp");
    ASSERT_FALSE(map.empty());
    EXPECT_TRUE(ShowsTile(map, 100, 100, Asset(L"PB4040"), 40, 40)) << "Big Floor";
    EXPECT_TRUE(ShowsTile(map, 200, 100, Asset(L"PTELEVATIONSQUARE"), 19, 19)) << "Elevation Square";
    EXPECT_TRUE(ShowsColour(map, 38, 19, 4, 22, kBlack)) << "the wall of set 1 is solid black";
    EXPECT_TRUE(ShowsTile(map, 42, 57, Asset(L"PTDOORHORIZONTAL"), 16, 6)) << "the door";
    EXPECT_TRUE(ShowsTile(map, 77, 22, Asset(L"PTSECRETVERTICAL"), 6, 16)) << "the secret door";
}

TEST_F(EndToEnd, CustomTileLoadedTurnedAndStamped) {
    // A 30 x 20 picture whose every pixel differs.
    constexpr int W = 30, H = 20;
    auto tile = forms::Bitmap::Create(W, H, 0);
    ASSERT_TRUE(tile);
    auto colour = [](int x, int y) { return uint32_t(x * 8) << 16 | uint32_t(y * 12) << 8 | 0x40; };
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) tile->row(y)[x] = colour(x, y);
    std::wstring error;
    ASSERT_TRUE(forms::SavePicture(*tile, File(L"mine.bmp"), error)) << Narrow(error);

    ASSERT_NO_FATAL_FAILURE(LoadCustomTile(File(L"mine.bmp")));

    ClickMainButton(kRotateRight);   // now 20 wide, 30 high
    Stamp(45, 27);
    ClickMainButton(kRotateLeft);    // back as loaded
    Stamp(105, 27);

    const forms::Picture map = SaveAs(L"custom.bmp");
    ASSERT_FALSE(map.empty());
    // A right turn takes (x, y) of the tile to (H - 1 - y, x).
    EXPECT_TRUE(Shows(map, 40, 20, H, W, [&](int i, int j) { return colour(j, H - 1 - i); })) << "turned right";
    EXPECT_TRUE(Shows(map, 100, 20, W, H, colour)) << "turned back";
}

// A rectangle of a picture, as a picture of its own.
forms::Picture Part(const forms::Picture& p, int x, int y, int width, int height) {
    auto b = forms::Bitmap::Create(width, height, 0);
    for (int j = 0; j < height; ++j)
        for (int i = 0; i < width; ++i) b->row(j)[i] = PixelOf(p, x + i, y + j);
    return forms::Picture(std::move(b));
}

TEST_F(EndToEnd, TheScreenShowsEachPressThePreviewAndTheStatusBarInPlace) {
    screen::BringToFront(program->Main());
    HWND preview = Program::ChildAt(program->Main(), L"GrimplanPictureBox", kPreview.x, kPreview.y);
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(screen::Shows(preview, 0, 0, Asset(L"PBFLOOR"))) << "the preview of Floor";

    // A single press, with no drag after it, shows its stamp.
    screen::ClientArea(program->Canvas());
    Stamp(45, 27);
    EXPECT_TRUE(screen::Shows(program->Canvas(), 40, 20, Asset(L"PBFLOOR"))) << "Floor pressed at (45, 27)";
    ClickPaletteBox(5, 40);   // "Big Floor"
    EXPECT_TRUE(screen::Shows(preview, 0, 0, Asset(L"PB4040"))) << "the preview of Big Floor";
    for (POINT at : {POINT{105, 105}, POINT{165, 45}, POINT{225, 105}}) {
        screen::ClientArea(program->Canvas());
        Stamp(at.x, at.y);
        EXPECT_TRUE(screen::Shows(program->Canvas(), at.x / 20 * 20, at.y / 20 * 20, Asset(L"PB4040")))
            << "Big Floor pressed at (" << at.x << ", " << at.y << ")";
    }

    // The status bar, hidden, the window sized larger and smaller, and shown again.
    HWND bar = FindWindowExW(program->Main(), nullptr, STATUSCLASSNAMEW, nullptr);
    ASSERT_NE(bar, nullptr);
    constexpr int kBar = 18, kEnd = 40, kText = 200;
    const forms::Picture start = screen::ClientArea(program->Main());
    const forms::Picture left = Part(start, 0, start.Height() - kBar, kText, kBar);
    const forms::Picture right = Part(start, start.Width() - kEnd, start.Height() - kBar, kEnd, kBar);
    for (SIZE client : {SIZE{1000, 700}, SIZE{600, 500}}) {
        SCOPED_TRACE(testing::Message() << "client area " << client.cx << " x " << client.cy);
        program->Menu(kViewStatusBar);
        ASSERT_TRUE(WaitFor(L"the status bar hidden", [&] { return !IsWindowVisible(bar); }));
        RECT want = {0, 0, client.cx, client.cy};
        AdjustWindowRectEx(&want, DWORD(GetWindowLongW(program->Main(), GWL_STYLE)), TRUE,
                           DWORD(GetWindowLongW(program->Main(), GWL_EXSTYLE)));
        SetWindowPos(program->Main(), nullptr, 0, 0, want.right - want.left, want.bottom - want.top,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        ASSERT_TRUE(WaitFor(L"the new client size", [&] {
            RECT c = {};
            GetClientRect(program->Main(), &c);
            return c.right == client.cx && c.bottom == client.cy;
        }));
        program->Menu(kViewStatusBar);
        ASSERT_TRUE(WaitFor(L"the status bar shown", [&] { return IsWindowVisible(bar) != FALSE; }));
        const RECT canvas = screen::RectIn(program->Main(), program->Canvas());
        EXPECT_EQ(canvas.bottom - canvas.top, client.cy - 50);
        EXPECT_TRUE(screen::Shows(program->Main(), 0, client.cy - kBar, left)) << "the bar's text at the bottom left";
        EXPECT_TRUE(screen::Shows(program->Main(), client.cx - kEnd, client.cy - kBar, right))
            << "the bar's end at the bottom right";
    }
}

// A bitmap whose pixels would begin inside its own header, through the custom
// tile "Load..." button (on a frame) and through Open: each is refused with a
// message that names the file, and the program goes on.
TEST_F(EndToEnd, ACraftedPictureIsRefusedByNameThroughLoadAndOpen) {
    auto tile = forms::Bitmap::Create(8, 8, RGB(200, 30, 30));
    ASSERT_TRUE(tile);
    std::vector<uint8_t> bytes = forms::EncodeBmp(*tile);
    bytes[10] = bytes[11] = bytes[12] = bytes[13] = 0;  // bfOffBits 0
    WriteBytes(File(L"crafted.bmp"), std::string(bytes.begin(), bytes.end()));
    auto refusedByName = [&](const char* path) {
        HWND box = program->WaitDialog(L"Grimplan");
        ASSERT_NE(box, nullptr) << "no message after " << path;
        const std::wstring text = Program::DialogText(box);
        EXPECT_NE(text.find(L"\"" + File(L"crafted.bmp") + L"\""), std::wstring::npos) << path << ": " << Narrow(text);
        EXPECT_NE(text.find(L"inside its header"), std::wstring::npos) << path << ": " << Narrow(text);
        ASSERT_TRUE(program->Answer(L"Grimplan", IDOK));
        EXPECT_TRUE(program->Running() && IsWindow(program->Main())) << "the program ended after " << path;
    };

    NewMap(IDYES);
    ASSERT_NO_FATAL_FAILURE(LoadCustomTile(File(L"crafted.bmp")));
    refusedByName("Load...");

    Open(L"crafted.bmp");
    refusedByName("Open");

    // The map is as New left it: white cells, grey gridlines.
    const forms::Picture map = SaveAs(L"after.bmp");
    EXPECT_TRUE(ShowsColour(map, 0, 0, 19, 19, kWhite));
    EXPECT_TRUE(ShowsColour(map, 19, 0, 1, 19, kGrey));
}

} // namespace

TEST_F(EndToEnd, TheMainWindowStaysWithinItsSizeLimits) {
    // A name outside the ANSI code page stays whole in the caption while the
    // clamp's hook is in place.
    const std::wstring name = L"\u041A\u0430\u0440\u0442\u0430.bmp";
    ASSERT_FALSE(SaveAs(name).empty());
    EXPECT_EQ(program->Caption(), L"Grimplan - " + name);

    struct Case { int width, height, expectWidth, expectHeight; };
    const Case cases[] = {{300, 300, 490, 490}, {2000, 1500, 1600, 1200}, {800, 600, 800, 600}};
    for (const Case& c : cases) {
        SetWindowPos(program->Main(), nullptr, 0, 0, c.width, c.height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        RECT r = {};
        const bool sized = WaitFor(L"the window's new size", [&] {
            GetWindowRect(program->Main(), &r);
            return r.right - r.left == c.expectWidth && r.bottom - r.top == c.expectHeight;
        });
        EXPECT_TRUE(sized) << "asked " << c.width << "x" << c.height << ", got " << r.right - r.left << "x"
                           << r.bottom - r.top;
    }
    CloseWithoutSaving();
}
