// The main window: its start-up state, the resize rule and the close.
#include "tests/support/main_window.h"

#include "app/frmSplash.h"

using MainWindow = MainWindowTest;

// Checks the state after loading and before any user action; the window is not shown here, which
// matters for the canvas height below.
TEST_F(MainWindow, StartsWithFloorSelectedAndABlankSnapshot) {
    EXPECT_EQ(main->Caption(), L"Grimplan");
    EXPECT_EQ(main->Label2.Caption(), L"Floor");
    EXPECT_EQ(main->Picture1.Width(), 20);
    EXPECT_EQ(main->Picture1.Height(), 20);
    EXPECT_EQ(main->lbMode.Caption(), L"Tile");
    EXPECT_FALSE(main->WallMode);
    EXPECT_FALSE(main->DoorMode);
    EXPECT_EQ(main->TileSetSelector.ListIndex(), 0);
    EXPECT_TRUE(main->TabStrip1.Visible());
    EXPECT_FALSE(main->TabStrip2.Visible());
    EXPECT_TRUE(main->Frame1(1).Visible());
    EXPECT_FALSE(main->Frame1(2).Visible());
    EXPECT_FALSE(UndoAvailable());
    EXPECT_FALSE(main->sbStatusBar.SimpleText().empty());
    // The text must be there but must not yet report a choice of tile, since nothing was clicked.
    EXPECT_EQ(main->sbStatusBar.SimpleText().find(L"tile selected"), std::wstring::npos);
    // The canvas as laid out for the designed client area.
    EXPECT_EQ(main->ScaleWidth(), 785);
    EXPECT_EQ(main->ScaleHeight(), 533);
    EXPECT_EQ(main->Canvas.Left(), 168);
    EXPECT_EQ(main->Canvas.Top(), 32);
    EXPECT_EQ(main->Canvas.Width(), 617);
    // The resize rule would give 533 - 50 = 483, so 484 shows that it has not run yet.
    EXPECT_EQ(main->Canvas.Height(), 484);  // as designed until the window is first shown
    // The first snapshot shows the blank surface in the window colour.
    const forms::Picture snap = ReadPicture(folder->file(L"gptmp.~mp"));
    ASSERT_FALSE(snap.empty());
    // GetSysColor returns a COLORREF, with red in the low byte; ToPixel puts it in the byte order
    // of the bitmap's rows.
    EXPECT_EQ(snap.bitmap()->row(10)[10], forms::ToPixel(GetSysColor(COLOR_WINDOW)));
}

TEST_F(MainWindow, ResizeFollowsTheClientAreaAndTheStatusBar) {
    main->Show();
    // Asks for a client size: the frame, caption and one menu row (the TRUE) are added to it, as
    // SetWindowPos wants the outer size. The adjusted rectangle starts at negative coordinates,
    // hence the differences.
    auto clientTo = [&](int w, int h) {
        RECT r = {0, 0, w, h};
        AdjustWindowRectEx(&r, GetWindowLongW(main->hWnd(), GWL_STYLE), TRUE, GetWindowLongW(main->hWnd(), GWL_EXSTYLE));
        SetWindowPos(main->hWnd(), nullptr, 0, 0, r.right - r.left, r.bottom - r.top, SWP_NOMOVE | SWP_NOZORDER);
    };
    clientTo(900, 600);
    // Fatal, because the sizes below are worked out from a client width of 900.
    ASSERT_EQ(main->ScaleWidth(), 900);
    EXPECT_EQ(main->Canvas.Width(), 900 - 168);
    // The 50 are the 32 pixels above the canvas and 18 for the status bar. With the bar hidden
    // only the 32 remain, so the canvas grows from 550 to 568.
    EXPECT_EQ(main->Canvas.Height(), 600 - 50);
    main->mnuViewStatusBar_Click();
    EXPECT_FALSE(main->sbStatusBar.Visible());
    EXPECT_FALSE(main->menu.Checked(MainMenu::mnuViewStatusBar));
    EXPECT_EQ(main->Canvas.Height(), 600 - 32);
    main->mnuViewStatusBar_Click();
    EXPECT_TRUE(main->menu.Checked(MainMenu::mnuViewStatusBar));
    EXPECT_EQ(main->Canvas.Height(), 600 - 50);
    // Tile set 1 shown: the same width.
    main->TileSetSelector.SetListIndex(1);
    clientTo(800, 500);
    EXPECT_EQ(main->Canvas.Width(), 800 - 168);
    // Minimized: the canvas keeps its size; restored: the rule again.
    ShowWindow(main->hWnd(), SW_MINIMIZE);
    EXPECT_EQ(main->Canvas.Width(), 800 - 168);
    EXPECT_EQ(main->Canvas.Height(), 500 - 50);
    ShowWindow(main->hWnd(), SW_RESTORE);
    EXPECT_EQ(main->Canvas.Width(), 800 - 168);
}

TEST_F(MainWindow, CloseWithNoDeletesTheSnapshotAndSavesNothing) {
    // Without this the check that the close deletes the file could pass with no file ever written.
    ASSERT_TRUE(FileExists(L"gptmp.~mp"));
    dialogs->answers = {IDNO};
    main->Unload();
    EXPECT_FALSE(main->Loaded());
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text, L"Do you want to save your map?");
    EXPECT_EQ(dialogs->messages[0].title, L"Save?");
    EXPECT_EQ(dialogs->messages[0].style, UINT(MB_YESNO | MB_ICONQUESTION));
    EXPECT_FALSE(FileExists(L"gptmp.~mp"));
    // No file dialog was opened, so answering No cannot lead into Save As.
    EXPECT_TRUE(dialogs->fileRequests.empty());
}

TEST_F(MainWindow, CloseWithYesSavesToTheKnownFileAndSaysSo) {
    // Name and flag go together: with both set the close saves straight to this file instead of
    // asking for one.
    main->MapFileName = folder->file(L"dungeon.bmp");
    main->HasFileName = -1;
    FillMap(RGB(10, 20, 30));
    // Used in order: Yes to the question, then OK to the message that names the saved file.
    dialogs->answers = {IDYES, IDOK};
    main->Unload();
    ASSERT_EQ(dialogs->messages.size(), 2u);
    EXPECT_EQ(dialogs->messages[1].text, L"Map saved as " + folder->file(L"dungeon.bmp"));
    EXPECT_EQ(dialogs->messages[1].title, L"Grimplan");
    EXPECT_EQ(dialogs->messages[1].style, UINT(MB_OK));
    const forms::Picture saved = ReadPicture(folder->file(L"dungeon.bmp"));
    ASSERT_FALSE(saved.empty());
    // 10, 20 and 30 are 0A, 14 and 1E in hexadecimal, in the order red, green, blue.
    EXPECT_EQ(saved.bitmap()->row(5)[5], 0x0A141Eu);
    EXPECT_FALSE(FileExists(L"gptmp.~mp"));
}

TEST_F(MainWindow, CloseWithYesAndNoFileNameRunsSaveAsAndStillCloses) {
    DeleteFileW(L"gptmp.~mp");  // gone already: nothing is reported
    // Only the question gets an answer. No file is scripted, so the Save As dialog counts as
    // cancelled.
    dialogs->answers = {IDYES};
    main->Unload();             // Save As cancelled
    // The cancel does not stop the close: the window goes although the map was not saved.
    EXPECT_FALSE(main->Loaded());
    ASSERT_EQ(dialogs->fileRequests.size(), 1u);
    EXPECT_EQ(dialogs->fileRequests[0].title, L"Save As");
    // Only the question itself: neither the missing snapshot nor the cancelled dialog brings up a
    // message.
    EXPECT_EQ(dialogs->messages.size(), 1u);
}

TEST(Splash, KeepsItsDesignedSizeAt96Dpi) {
    frmSplash splash;
    ASSERT_TRUE(splash.Load());
    EXPECT_EQ(splash.ScaleWidth(), 6825);
    EXPECT_EQ(splash.ScaleHeight(), 2925);
    splash.Unload();
}

TEST_F(MainWindow, TheTileSetListIsAsHighAsDesigned) {
    // The closed box, 23 pixels high; its dropped list is no part of that.
    EXPECT_EQ(main->TileSetSelector.Height(), 23);
    EXPECT_EQ(main->TileSetSelector.Top(), 163);
    EXPECT_EQ(main->TileSetSelector.Width(), 110);
}
