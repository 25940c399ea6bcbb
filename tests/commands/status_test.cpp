// The status bar and status line, the Undo availability, View > Status Bar and
// View > Refresh.
#include "tests/support/main_window.h"

#include "app/resources.h"

#include <commctrl.h>

namespace {
// The text the bar shows: in simple mode its first part reads the simple text.
std::wstring ControlText(HWND statusBar) {
    wchar_t text[512] = {};
    SendMessageW(statusBar, SB_GETTEXTW, 0, reinterpret_cast<LPARAM>(text));
    return text;
}

bool MenuChecked(HWND window, UINT id) { return (GetMenuState(GetMenu(window), id, MF_BYCOMMAND) & MF_CHECKED) != 0; }
bool MenuGrayed(HWND window, UINT id) { return (GetMenuState(GetMenu(window), id, MF_BYCOMMAND) & MF_GRAYED) != 0; }
} // namespace

using StatusLine = MainWindowTest;

TEST_F(StatusLine, IsASimpleTextBarWithTheCreditNoticeAtStart) {
    HWND bar = main->sbStatusBar.hWnd();
    EXPECT_NE(SendMessageW(bar, SB_ISSIMPLE, 0, 0), 0);
    EXPECT_EQ(main->sbStatusBar.SimpleText(), kCreditNotice);
    EXPECT_EQ(ControlText(bar), kCreditNotice);
    const std::wstring notice = kCreditNotice;
    EXPECT_EQ(notice.find(L"Grimplan"), 0u);
    EXPECT_NE(notice.find(L"2026"), std::wstring::npos);
    // Docked at the bottom over the full width, 18 pixels high, Arial Narrow.
    EXPECT_EQ(main->sbStatusBar.Height(), 18);
    EXPECT_EQ(main->sbStatusBar.Top(), main->ScaleHeight() - 18);
    EXPECT_EQ(main->sbStatusBar.Width(), main->ScaleWidth());
    LOGFONTW font = {};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(bar, WM_GETFONT, 0, 0)), sizeof(font), &font);
    EXPECT_STREQ(font.lfFaceName, L"Arial Narrow");
}

TEST_F(StatusLine, NewOpenSaveUndoAndDrawingLeaveItAlone) {
    main->SetStatusText(L"Wall Mode selected");
    dialogs->answers = {IDYES};
    main->mnuFileNew_Click();
    main->mnuFileOpen_Click();                 // cancelled
    dialogs->files = {folder->file(L"a.bmp")};
    main->mnuFileSave_Click();                 // through Save As
    main->mnuFileSave_Click();
    Press(1, 45, 27);
    Drag(1, 65, 27);
    main->mnuEditUndo_Click();
    EXPECT_EQ(main->sbStatusBar.SimpleText(), L"Wall Mode selected");
    EXPECT_EQ(ControlText(main->sbStatusBar.hWnd()), L"Wall Mode selected");
}

TEST_F(StatusLine, StatusBarTwiceRestoresTheStartState) {
    main->Show();
    const UINT item = main->menu.Item(MainMenu::mnuViewStatusBar).id;
    const float canvasHeight = main->Canvas.Height();
    main->mnuViewStatusBar_Click();
    EXPECT_FALSE(main->sbStatusBar.Visible());
    EXPECT_FALSE(MenuChecked(main->hWnd(), item));
    EXPECT_EQ(main->Canvas.Height(), canvasHeight + 18);
    // A text written while the bar is hidden is the one it shows again.
    main->SetStatusText(L"Tile Mode selected");
    main->mnuViewStatusBar_Click();
    EXPECT_TRUE(main->sbStatusBar.Visible());
    EXPECT_TRUE(MenuChecked(main->hWnd(), item));
    EXPECT_EQ(main->Canvas.Height(), canvasHeight);
    EXPECT_EQ(main->sbStatusBar.Top(), main->ScaleHeight() - 18);
    EXPECT_EQ(ControlText(main->sbStatusBar.hWnd()), L"Tile Mode selected");
}

TEST_F(StatusLine, UndoAvailabilityFollowsPressDragAndUndo) {
    const UINT item = main->menu.Item(MainMenu::mnuEditUndo).id;
    auto available = [&] {
        const bool button = main->tbToolBar.IsEnabled(frmMain::kUndoButton);
        EXPECT_EQ(MenuGrayed(main->hWnd(), item), !button);
        EXPECT_EQ(main->menu.Enabled(MainMenu::mnuEditUndo), button);
        return button;
    };
    EXPECT_FALSE(available());
    Press(1, 45, 27);
    EXPECT_TRUE(available());
    main->mnuEditUndo_Click();
    EXPECT_FALSE(available());
    Drag(1, 45, 27);
    EXPECT_TRUE(available());
    main->mnuEditUndo_Click();
    EXPECT_FALSE(available());
    Press(2, 1000, 1000);            // a press that draws nothing still makes Undo available
    EXPECT_TRUE(available());
    Drag(0, 45, 27);                 // a move with no button changes nothing
    main->mnuEditUndo_Click();
    Drag(0, 45, 27);
    EXPECT_FALSE(available());
    // New, Open and Save leave it as it is.
    Press(1, 45, 27);
    dialogs->answers = {IDNO};
    main->mnuFileNew_Click();
    main->mnuFileOpen_Click();
    main->mnuFileSave_Click();
    EXPECT_TRUE(available());
}

TEST_F(StatusLine, RefreshRepaintsTheSurfaceFromItsImage) {
    main->Show();
    UpdateWindow(main->hWnd());
    // Drawing straight on the image shows nothing until the surface repaints.
    main->Canvas.FillBox(0, 0, 50, 50, RGB(0, 200, 0));
    UpdateWindow(main->Canvas.hWnd());
    HDC screen = GetDC(main->Canvas.hWnd());
    const COLORREF before = GetPixel(screen, 20, 20);
    main->mnuViewRefresh_Click();
    const COLORREF after = GetPixel(screen, 20, 20);
    ReleaseDC(main->Canvas.hWnd(), screen);
    EXPECT_NE(before, RGB(0, 200, 0));
    EXPECT_EQ(after, RGB(0, 200, 0));
    EXPECT_EQ(MapPixel(20, 20), 0x00C800u);   // the map is unchanged
}
