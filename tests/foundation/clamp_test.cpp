// The main window with its size clamp on: the window system's sizing stops at
// the stored limits of 490 x 490 and 1600 x 1200 pixels.
#include "tests/support/main_window.h"

#include <initializer_list>

using Clamp = MainWindowTest;

namespace {
// Each asked size of the window, and the size it then has.
struct Sized { int width, height, expectWidth, expectHeight; };

void ExpectSizes(HWND window, std::initializer_list<Sized> cases) {
    for (const Sized& c : cases) {
        SetWindowPos(window, nullptr, 0, 0, c.width, c.height, SWP_NOMOVE | SWP_NOZORDER);
        RECT r;
        GetWindowRect(window, &r);
        EXPECT_EQ(r.right - r.left, c.expectWidth) << c.width << "x" << c.height;
        EXPECT_EQ(r.bottom - r.top, c.expectHeight) << c.width << "x" << c.height;
    }
}
} // namespace

TEST_F(Clamp, TheShownWindowStaysWithinItsLimits) {
    main->Show();
    ExpectSizes(main->hWnd(), {{300, 300, 490, 490}, {2000, 1500, 1600, 1200}, {800, 600, 800, 600}, {489, 1201, 490, 1200}});
}

// The clamp's hook keeps the main window a Unicode window: a file name outside
// the ANSI code page reaches the caption whole, and the limits still hold.
TEST_F(Clamp, ANameOutsideTheAnsiCodePageStaysWholeInTheCaption) {
    main->Show();
    dialogs->files = {folder->file(L"\u041A\u0430\u0440\u0442\u0430.bmp")};
    main->mnuFileSaveAs_Click();
    EXPECT_TRUE(FileExists(folder->file(L"\u041A\u0430\u0440\u0442\u0430.bmp")));
    EXPECT_TRUE(IsWindowUnicode(main->hWnd()));
    wchar_t caption[64] = {};
    GetWindowTextW(main->hWnd(), caption, 64);
    EXPECT_STREQ(caption, L"Grimplan - \u041A\u0430\u0440\u0442\u0430.bmp");

    ExpectSizes(main->hWnd(), {{300, 300, 490, 490}, {2000, 1500, 1600, 1200}});
}
