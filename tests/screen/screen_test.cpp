// The main window as the screen shows it: what a single press stamps, the
// preview of the selected tile, and the status bar after the window changed
// size while the bar was hidden.
#include "tests/support/main_window.h"
#include "tests/support/screen.h"
#include "tests/windows/window_helpers.h"

#include <memory>

namespace {

// A picture whose every pixel differs from its neighbours.
forms::Picture Pattern(int width, int height) {
    auto b = forms::Bitmap::Create(width, height, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) b->row(y)[x] = uint32_t(x * 5) << 16 | uint32_t(y * 7) << 8 | uint32_t((x + y) * 3 & 0xFF);
    return forms::Picture(std::move(b));
}

// A rectangle of a picture, as a picture of its own.
forms::Picture Part(const forms::Picture& p, int x, int y, int width, int height) {
    auto b = forms::Bitmap::Create(width, height, 0);
    for (int j = 0; j < height; ++j)
        for (int i = 0; i < width; ++i) b->row(j)[i] = p.bitmap()->row(y + j)[x + i];
    return forms::Picture(std::move(b));
}

} // namespace

class OnScreen : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        main->Show();
        screen::BringToFront(main->hWnd());
    }
    void Select(const wchar_t* paletteBox) { main->PaletteBox(paletteBox)->OnClick(); }
    void SelectCustom(const forms::Picture& tile) {
        WriteTile(tile);
        dialogs->files.push_back(folder->file(L"tile.bmp"));
        main->LoadCustomButton.Click();
        main->Custom.OnClick();
    }
    void WriteTile(const forms::Picture& tile) {
        std::wstring error;
        ASSERT_TRUE(forms::SavePicture(tile, folder->file(L"tile.bmp"), error));
    }
    forms::Picture Stamp() {
        return main->Picture1.ImageOf(int(main->Picture1.Width()), int(main->Picture1.Height()));
    }
};

TEST_F(OnScreen, ASinglePressShowsItsStampWithoutADrag) {
    struct Case { const wchar_t* tile; float x, y; int left, top; };
    const Case cases[] = {
        {L"pbfloor", 45, 27, 40, 20},
        {L"pb4040", 105, 105, 100, 100},
        {L"pb4040", 165, 45, 160, 40},
        {L"pb4040", 225, 105, 220, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "press at " << c.x << ", " << c.y);
        Select(c.tile);
        // Whatever was waiting to be painted is painted first, so that only
        // the press itself can bring its stamp to the screen.
        screen::ClientArea(main->Canvas.hWnd());
        Press(1, c.x, c.y);
        EXPECT_TRUE(screen::Shows(main->Canvas.hWnd(), c.left, c.top, Stamp()));
    }
}

TEST_F(OnScreen, ThePreviewShowsTheWholeSelectedTile) {
    struct Case { const char* what; std::function<void()> select; int size; };
    const forms::Picture custom = Pattern(50, 45);
    const Case cases[] = {
        {"Floor", [&] { Select(L"pbfloor"); }, 20},
        {"Big Floor", [&] { Select(L"pb4040"); }, 40},
        {"a custom tile", [&] { SelectCustom(custom); }, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.select();
        ASSERT_EQ(int(main->Picture1.Width()), c.size);
        EXPECT_TRUE(screen::Shows(main->Picture1.hWnd(), 0, 0, Stamp()));
    }
    // The labels beside it are still there: "Selected Tile:" shows its text.
    const forms::Picture shot = screen::ClientArea(main->Label1.hWnd());
    int ink = 0;
    for (int y = 0; y < shot.Height(); ++y)
        for (int x = 0; x < shot.Width(); ++x) ink += shot.bitmap()->row(y)[x] == 0;
    EXPECT_GT(ink, 20) << "the label shows no text";
}

TEST_F(OnScreen, TheStatusBarComesBackAtTheBottomOverTheFullWidthAfterAResize) {
    constexpr int kBar = 18, kEnd = 40, kText = 200;
    SetClientSize(main->hWnd(), 785, 533);
    // The bar as it shows at start, docked: its left part holds the text, its
    // right end is the same at every width.
    const forms::Picture start = screen::ClientArea(main->hWnd());
    const forms::Picture left = Part(start, 0, start.Height() - kBar, kText, kBar);
    const forms::Picture right = Part(start, start.Width() - kEnd, start.Height() - kBar, kEnd, kBar);

    struct Case { const char* what; int width, height; };
    const Case cases[] = {{"larger", 1000, 700}, {"smaller", 600, 500}, {"as designed", 785, 533}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        main->mnuViewStatusBar_Click();   // hidden
        SetClientSize(main->hWnd(), c.width, c.height);
        ASSERT_EQ(main->ScaleWidth(), c.width);
        ASSERT_EQ(main->ScaleHeight(), c.height);
        EXPECT_EQ(main->Canvas.Height(), c.height - 32);
        main->mnuViewStatusBar_Click();   // shown again
        EXPECT_EQ(main->Canvas.Height(), c.height - 50);
        EXPECT_EQ(main->Canvas.Width(), c.width - 168);
        EXPECT_EQ(main->sbStatusBar.Top(), c.height - kBar);
        EXPECT_EQ(main->sbStatusBar.Width(), c.width);
        EXPECT_TRUE(screen::Shows(main->hWnd(), 0, c.height - kBar, left)) << "the bar's text at the bottom left";
        EXPECT_TRUE(screen::Shows(main->hWnd(), c.width - kEnd, c.height - kBar, right))
            << "the bar's end at the bottom right";
    }
}
