// The menu bar: what the user sees, the command ids in table order, the
// shortcuts through the message loop, and the small commands of the menus.
#include "tests/support/files.h"
#include "tests/support/main_window.h"

#include <vector>

namespace {

// Checks the menu bar from two sides: what Windows shows, read back from the live menu, and the
// program's own table behind it, which also keeps items that are hidden. Commands are then started
// in three ways: by a key posted through the message loop, by WM_COMMAND straight to the window,
// which reaches hidden items too, or by calling the click method. Effects are read from the
// scripted dialogs' lists, the menu states and the map's pixels, so the tests clear those lists or
// refill the map where an earlier step could blur the result.
struct ShownItem {
    std::wstring caption;   // "-" for a separator
    UINT id;
    bool checked, grayed;
};

// Reads one level of a menu by position. An invalid handle makes the count -1, and the result is
// then empty.
std::vector<ShownItem> ShownItems(HMENU menu) {
    std::vector<ShownItem> items;
    const int n = GetMenuItemCount(menu);
    for (int i = 0; i < n; ++i) {
        wchar_t text[256] = {};
        MENUITEMINFOW mii = {};
        mii.cbSize = sizeof(mii);
        // Text and type are asked for separately: a separator is known by its type, and its text
        // is of no use.
        mii.fMask = MIIM_STRING | MIIM_FTYPE | MIIM_STATE | MIIM_ID;
        mii.dwTypeData = text;
        // One less than the zeroed buffer, so the text always ends in a zero.
        mii.cch = 255;
        // TRUE means by position. Looking up by id would not do, since the ids are part of what is
        // being read.
        GetMenuItemInfoW(menu, UINT(i), TRUE, &mii);
        const bool separator = (mii.fType & MFT_SEPARATOR) != 0;
        items.push_back({separator ? L"-" : text, mii.wID, (mii.fState & MFS_CHECKED) != 0,
                         (mii.fState & MFS_GRAYED) != 0});
    }
    return items;
}

// The table of the menu bar, in order: the ids of the items are 1000 + the
// position in this list, which the end-to-end driver relies on.
const wchar_t* const kTableOrder[] = {
    L"mnuFile",          L"mnuFileNew",          L"mnuFileOpen",      L"mnuFileClose",       L"mnuFileBar0",
    L"mnuFileSave",      L"mnuFileSaveAs",       L"mnuFileBar1",      L"mnuFilePageSetup",   L"mnuFilePrintPreview",
    L"mnuFilePrint",     L"mnuFileBar3",         L"mnuFileMRU(1)",    L"mnuFileMRU(2)",      L"mnuFileMRU(3)",
    L"mnuFileBar5",      L"mnuFileExit",         L"mnuEdit",          L"mnuEditUndo",        L"mnuEditRedo",
    L"mnuEditBar0",      L"mnuEditCut",          L"mnuEditCopy",      L"mnuEditPaste",       L"mnuView",
    L"mnuViewToolbar",   L"mnuViewStatusBar",    L"mnuViewBar0",      L"mnuViewRefresh",     L"mnuViewWebBrowser",
    L"mnuTools",         L"mnuToolsOptions",     L"mnuHelp",          L"mnuHelpContents",    L"mnuHelpSearchForHelpOn",
    L"mnuHelpBar0",      L"mnuHelpAbout",
};

} // namespace

class MenuBar : public MainWindowTest {
protected:
    // Ctrl+key as the keyboard gives it: the key state says Ctrl is held and
    // the key's WM_KEYDOWN goes through the message loop.
    void PressCtrl(WORD key) {
        // Saves the state of Ctrl, holds it down while the loop runs, then puts it back, so that
        // later key presses in the same thread do not see Ctrl held.
        BYTE keys[256];
        GetKeyboardState(keys);
        const BYTE before = keys[VK_CONTROL];
        // The high bit marks a key as down.
        keys[VK_CONTROL] = 0x80;
        SetKeyboardState(keys);
        // Posted, not sent: shortcuts are translated in the message loop, and a sent message would
        // go to the window procedure without passing through it.
        PostMessageW(main->hWnd(), WM_KEYDOWN, key, 1);
        // Must run before Ctrl is released, because the translation looks at the key state when it
        // takes the message.
        forms::App::DoEvents();
        keys[VK_CONTROL] = before;
        SetKeyboardState(keys);
    }
    // Skips the menu and the shortcuts, so a test can also start items that the user cannot see.
    void Choose(MainMenu item) { SendMessageW(main->hWnd(), WM_COMMAND, MainMenuBar::Id(item), 0); }
    std::string Name(MainMenu item) { return Narrow(main->menu.Item(item).name); }
};

TEST_F(MenuBar, ShowsWhatTheTableShowsAtStart) {
    HMENU bar = GetMenu(main->hWnd());
    ASSERT_NE(bar, nullptr);
    struct Menu { std::wstring caption; std::vector<ShownItem> items; };
    // Just the items a user sees, which is why Tools and the hidden File and Edit items are
    // missing. The flags are checked, then greyed: Status Bar starts checked and Undo starts
    // greyed.
    const std::vector<Menu> expected = {
        {L"&File",
         {{L"&New\tCtrl+N", MainMenuBar::Id(MainMenu::mnuFileNew), false, false},
          {L"&Open...\tCtrl+O", MainMenuBar::Id(MainMenu::mnuFileOpen), false, false},
          {L"-", 0, false, false},
          {L"&Save\tCtrl+S", MainMenuBar::Id(MainMenu::mnuFileSave), false, false},
          {L"Save &As...", MainMenuBar::Id(MainMenu::mnuFileSaveAs), false, false},
          {L"-", 0, false, false},
          {L"E&xit", MainMenuBar::Id(MainMenu::mnuFileExit), false, false}}},
        {L"&Edit", {{L"&Undo\tCtrl+Z", MainMenuBar::Id(MainMenu::mnuEditUndo), false, true}}},
        {L"&View",
         {{L"Status &Bar", MainMenuBar::Id(MainMenu::mnuViewStatusBar), true, false},
          {L"-", 0, false, false},
          {L"&Refresh", MainMenuBar::Id(MainMenu::mnuViewRefresh), false, false},
          {L"&Web Browser", MainMenuBar::Id(MainMenu::mnuViewWebBrowser), false, false}}},
        {L"&Help", {{L"&About ", MainMenuBar::Id(MainMenu::mnuHelpAbout), false, false}}},
    };
    // Has to hold before the loop, which uses the same index for the live menu and the expected
    // list.
    ASSERT_EQ(GetMenuItemCount(bar), int(expected.size()));  // Tools is hidden
    for (size_t m = 0; m < expected.size(); ++m) {
        wchar_t caption[64] = {};
        GetMenuStringW(bar, UINT(m), caption, 64, MF_BYPOSITION);
        EXPECT_EQ(caption, expected[m].caption);
        const std::vector<ShownItem> shown = ShownItems(GetSubMenu(bar, int(m)));
        ASSERT_EQ(shown.size(), expected[m].items.size()) << Narrow(expected[m].caption);
        for (size_t i = 0; i < shown.size(); ++i) {
            const ShownItem& want = expected[m].items[i];
            EXPECT_EQ(shown[i].caption, want.caption);
            // A separator has no id or state worth comparing; the 0 in the list above just fills
            // the place.
            if (want.caption == L"-") continue;
            EXPECT_EQ(shown[i].id, want.id) << Narrow(want.caption);
            EXPECT_EQ(shown[i].checked, want.checked) << Narrow(want.caption);
            EXPECT_EQ(shown[i].grayed, want.grayed) << Narrow(want.caption);
        }
    }
}

TEST_F(MenuBar, KeepsEveryItemOfTheTableInOrderWithItsState) {
    const auto& items = main->menu.Items();
    // Equal sizes are required first, since the loop indexes both lists with one counter.
    ASSERT_EQ(items.size(), std::size(kTableOrder));
    for (size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i].name, kTableOrder[i]);
        // Position 0 is mnuFile with id 1000, and mnuEditUndo at position 18 has 1018. An item
        // inserted in the middle moves the ids of those after it.
        EXPECT_EQ(items[i].id, UINT(1000 + i));
    }
    using M = MainMenu;
    // These stay in the table although Windows does not show them; leaving them out would shift
    // the ids.
    const MainMenu hidden[] = {M::mnuFileClose,  M::mnuFileBar1,     M::mnuFilePageSetup,       M::mnuFilePrintPreview,
                               M::mnuFilePrint,  M::mnuFileMRU1,     M::mnuFileMRU2,            M::mnuFileMRU3,
                               M::mnuFileBar5,   M::mnuEditRedo,     M::mnuEditBar0,            M::mnuEditCut,
                               M::mnuEditCopy,   M::mnuEditPaste,    M::mnuViewToolbar,         M::mnuTools,
                               M::mnuHelpContents, M::mnuHelpSearchForHelpOn, M::mnuHelpBar0};
    for (MainMenu item : hidden) EXPECT_FALSE(main->menu.Item(item).visible) << Name(item);
    for (MainMenu mru : {MainMenu::mnuFileMRU1, MainMenu::mnuFileMRU2, MainMenu::mnuFileMRU3})
        EXPECT_EQ(main->menu.Item(mru).caption, L"");
    EXPECT_TRUE(main->menu.Item(MainMenu::mnuToolsOptions).visible);  // hidden with its menu
    // Checked though hidden: the state is kept apart from whether the item can be seen.
    EXPECT_TRUE(main->menu.Checked(MainMenu::mnuViewToolbar));
    EXPECT_TRUE(main->menu.Checked(MainMenu::mnuViewStatusBar));
    EXPECT_FALSE(main->menu.Enabled(MainMenu::mnuEditUndo));
    EXPECT_EQ(main->menu.Item(MainMenu::mnuHelpAbout).caption, L"&About ");
}

TEST_F(MenuBar, ShortcutsRunTheirCommandsThroughTheMessageLoop) {
    struct Case {
        WORD key;
        const wchar_t* message;   // the question the command asks, or null
        const wchar_t* dialog;    // the title of the file dialog it shows, or null
    };
    const Case cases[] = {
        {'N', L"Do you want gridlines on your new map?", nullptr},
        {'O', nullptr, L"Open"},
        {'S', nullptr, L"Save As"},   // no file name yet: Save runs Save As
        {'Z', nullptr, nullptr},      // Undo is greyed: nothing
        {'R', nullptr, nullptr},      // the shortcuts of hidden items do nothing
        {'X', nullptr, nullptr},
        {'C', nullptr, nullptr},
        {'V', nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("Ctrl+") + char(c.key));
        dialogs->messages.clear();
        dialogs->fileRequests.clear();
        // Cancels New at its question, so the map must keep its fill. No file is queued for the
        // two dialogs either.
        dialogs->answers = {IDCANCEL};
        FillMap(RGB(1, 2, 3));
        PressCtrl(c.key);
        // The lists are checked for emptiness too, so a shortcut that should do nothing fails here
        // if it asks or opens something.
        ASSERT_EQ(dialogs->messages.size(), c.message ? 1u : 0u);
        if (c.message) { EXPECT_EQ(dialogs->messages[0].text, c.message); }
        ASSERT_EQ(dialogs->fileRequests.size(), c.dialog ? 1u : 0u);
        if (c.dialog) { EXPECT_EQ(dialogs->fileRequests[0].title, c.dialog); }
        EXPECT_EQ(MapPixel(30, 30), 0x010203u);
    }
}

TEST_F(MenuBar, CtrlZUndoesOnlyWhileUndoIsAvailable) {
    FillMap(RGB(0, 0, 200));
    Press(1, 45, 27);                 // snapshot of the blue map, then a stamp
    ASSERT_TRUE(UndoAvailable());
    // A third colour over the stamp, so that blue can come back just from the snapshot and not
    // from a press that failed to draw.
    FillMap(RGB(200, 0, 0));
    PressCtrl('Z');
    // 200 is 0xC8, so the blue map reads 0x0000C8 and the red one further down 0xC80000.
    EXPECT_EQ(MapPixel(45, 27), 0x0000C8u);
    EXPECT_FALSE(UndoAvailable());
    FillMap(RGB(200, 0, 0));
    PressCtrl('Z');                   // greyed again: nothing
    EXPECT_EQ(MapPixel(45, 27), 0xC80000u);
    // The menu command of a greyed item does nothing either.
    Choose(MainMenu::mnuEditUndo);
    EXPECT_EQ(MapPixel(45, 27), 0xC80000u);
}

TEST_F(MenuBar, ExitClosesTheWindowAsItsCloseBoxDoes) {
    // No lets the form close without saving. Exit must ask the same question as the close box and
    // also remove the snapshot.
    dialogs->answers = {IDNO};
    Choose(MainMenu::mnuFileExit);
    EXPECT_FALSE(main->Loaded());
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text, L"Do you want to save your map?");
    EXPECT_FALSE(FileExists(L"gptmp.~mp"));
}

TEST_F(MenuBar, OptionsSaysItIsNotThere) {
    // Tools is hidden, so the command is sent directly to the window.
    Choose(MainMenu::mnuToolsOptions);
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text, L"Not in v1.0.0");
    EXPECT_EQ(dialogs->messages[0].title, L"Grimplan");
    EXPECT_EQ(dialogs->messages[0].style, UINT(MB_OK));
    // Just the main form is open: the message takes the place of an options window.
    EXPECT_EQ(forms::Forms().size(), 1u);
}

TEST_F(MenuBar, HelpItemsSayThereIsNoHelpUnderTheCaptionOfTheMoment) {
    const MainMenu commands[] = {MainMenu::mnuHelpContents, MainMenu::mnuHelpSearchForHelpOn};
    const wchar_t* const captions[] = {L"Grimplan", L"Grimplan - dungeon.bmp"};
    for (const wchar_t* caption : captions)
        for (MainMenu command : commands) {
            SCOPED_TRACE(Name(command) + " under " + Narrow(caption));
            // Set directly, without saving a file, to show that the title is taken from the
            // caption when the command runs and is not a fixed text.
            main->SetCaption(caption);
            dialogs->messages.clear();
            Choose(command);
            ASSERT_EQ(dialogs->messages.size(), 1u);
            EXPECT_EQ(dialogs->messages[0].text,
                      L"Unable to display Help Contents. There is no Help associated with this project.");
            EXPECT_EQ(dialogs->messages[0].title, caption);
            EXPECT_EQ(dialogs->messages[0].style, UINT(MB_OK | MB_ICONINFORMATION));
        }
}

TEST_F(MenuBar, HelpTitleFollowsSaveAs) {
    dialogs->files = {folder->file(L"keep.bmp")};
    main->mnuFileSaveAs_Click();
    dialogs->messages.clear();
    // Saving changed the caption to include the file name, and the help message has to pick that
    // up without being told.
    main->mnuHelpContents_Click();
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].title, L"Grimplan - keep.bmp");
}

TEST_F(MenuBar, PageSetupShowsThePrinterDialogAndKeepsNothing) {
    FillMap(RGB(9, 9, 9));
    // Cancelled first, then confirmed; both must leave the map and the caption alone.
    for (bool confirmed : {false, true}) {
        dialogs->printer = {confirmed};
        // The request count is never reset, so each round compares with its own start.
        const int before = dialogs->printerRequests;
        Choose(MainMenu::mnuFilePageSetup);
        EXPECT_EQ(dialogs->printerRequests, before + 1);
        EXPECT_EQ(main->dlgCommonDialog.DialogTitle, L"Page Setup");
        // With this on, a cancelled dialog counts as an error. The empty message list shows that
        // the command absorbs it and tells the user nothing.
        EXPECT_TRUE(main->dlgCommonDialog.CancelError);
        EXPECT_TRUE(dialogs->messages.empty());
        EXPECT_EQ(MapPixel(5, 5), 0x090909u);
        EXPECT_EQ(main->Caption(), L"Grimplan");
    }
    // The next file command sets its own title and turns the cancel error off.
    main->mnuFileOpen_Click();
    EXPECT_EQ(main->dlgCommonDialog.DialogTitle, L"Open");
    // The dialog is shared, so a setting left on by Page Setup would change how a cancelled Open
    // behaves.
    EXPECT_FALSE(main->dlgCommonDialog.CancelError);
}

TEST_F(MenuBar, EmptyCommandsChangeNothing) {
    using M = MainMenu;
    // Includes mnuFile, the title of a menu rather than an item in it: its id can arrive as a
    // command too and must be ignored.
    const MainMenu empty[] = {M::mnuFileClose, M::mnuFilePrintPreview, M::mnuFilePrint, M::mnuEditRedo,
                              M::mnuEditCut,   M::mnuEditCopy,         M::mnuEditPaste, M::mnuViewToolbar,
                              M::mnuFileMRU1,  M::mnuFileMRU2,         M::mnuFileMRU3,  M::mnuFile};
    FillMap(RGB(4, 5, 6));
    // Taken before the commands, because a toolbar that was hidden or shown could change the room
    // left for the canvas.
    const int canvasHeight = int(main->Canvas.Height());
    for (MainMenu item : empty) Choose(item);
    EXPECT_TRUE(dialogs->messages.empty());
    EXPECT_TRUE(dialogs->fileRequests.empty());
    EXPECT_EQ(MapPixel(5, 5), 0x040506u);
    EXPECT_TRUE(main->menu.Checked(MainMenu::mnuViewToolbar));   // View > Toolbar neither hides nor unchecks
    EXPECT_TRUE(main->tbToolBar.Visible());
    EXPECT_EQ(int(main->Canvas.Height()), canvasHeight);
    // No command opened another window, such as a print preview.
    EXPECT_EQ(forms::Forms().size(), 1u);
}
