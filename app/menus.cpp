// The main window's menu bar and toolbar, as designed.
#include "app/frmMain.h"
#include "app/resources.h"

using forms::Ctrl;

// Builds one flat list in which the level gives the nesting: a row of level 0 opens a menu, and
// the rows of level 1 after it belong to that menu. The rows must keep the order of the MainMenu
// enumeration. For example, mnuFileNew is at place 1 in both, so its command id is kFirstId + 1; a
// new item has to go into both at the same place.
void frmMain::CreateMenus() {
    using Row = MainMenuBar::Row;
    // Titles and separators leave out the last two arguments and so carry no shortcut and an empty
    // handler.
    auto item = [](int level, MainMenu key, const wchar_t* name, const wchar_t* caption, forms::Shortcut shortcut = {},
                   std::function<void()> run = {}) {
        Row r{key, {}};
        r.item.level = level;
        r.item.name = name;
        r.item.caption = caption;
        r.item.shortcut = shortcut;
        r.item.onClick = std::move(run);
        return r;
    };
    // This and the next two helpers take a row by value and hand back the changed copy, so they
    // can be nested, as in hidden(checked(item(...))).
    auto hidden = [](Row r) { r.item.visible = false; return r; };
    auto checked = [](Row r) { r.item.checked = true; return r; };
    auto greyed = [](Row r) { r.item.enabled = false; return r; };
    // The control's name beside its key, from the one spelling.
#define NAMED(key) MainMenu::key, L## #key
    // Hidden rows stay in the table because dropping one would shift the place, and with it the
    // id, of the items after it. The mnuFileMRU rows do without NAMED, since a name with
    // parentheses cannot be an enumerator. Status Bar has to start checked: its handler works out
    // the new visibility by inverting the tick. Undo starts greyed, like its toolbar button, and
    // SetUndoAvailable switches both.
    std::vector<Row> rows = {
        item(0, NAMED(mnuFile), L"&File"),
        item(1, NAMED(mnuFileNew), L"&New", Ctrl('N'), [this] { mnuFileNew_Click(); }),
        item(1, NAMED(mnuFileOpen), L"&Open...", Ctrl('O'), [this] { mnuFileOpen_Click(); }),
        hidden(item(1, NAMED(mnuFileClose), L"&Close", {}, [this] { mnuFileClose_Click(); })),
        item(1, NAMED(mnuFileBar0), L"-"),
        item(1, NAMED(mnuFileSave), L"&Save", Ctrl('S'), [this] { mnuFileSave_Click(); }),
        item(1, NAMED(mnuFileSaveAs), L"Save &As...", {}, [this] { mnuFileSaveAs_Click(); }),
        hidden(item(1, NAMED(mnuFileBar1), L"-")),
        hidden(item(1, NAMED(mnuFilePageSetup), L"Page Set&up...", {}, [this] { mnuFilePageSetup_Click(); })),
        hidden(item(1, NAMED(mnuFilePrintPreview), L"Print Pre&view", {}, [this] { mnuFilePrintPreview_Click(); })),
        hidden(item(1, NAMED(mnuFilePrint), L"&Print...", {}, [this] { mnuFilePrint_Click(); })),
        item(1, NAMED(mnuFileBar3), L"-"),
        hidden(item(1, MainMenu::mnuFileMRU1, L"mnuFileMRU(1)", L"")),
        hidden(item(1, MainMenu::mnuFileMRU2, L"mnuFileMRU(2)", L"")),
        hidden(item(1, MainMenu::mnuFileMRU3, L"mnuFileMRU(3)", L"")),
        hidden(item(1, NAMED(mnuFileBar5), L"-")),
        item(1, NAMED(mnuFileExit), L"E&xit", {}, [this] { mnuFileExit_Click(); }),
        item(0, NAMED(mnuEdit), L"&Edit"),
        greyed(item(1, NAMED(mnuEditUndo), L"&Undo", Ctrl('Z'), [this] { mnuEditUndo_Click(); })),
        hidden(item(1, NAMED(mnuEditRedo), L"&Redo", Ctrl('R'), [this] { mnuEditRedo_Click(); })),
        hidden(item(1, NAMED(mnuEditBar0), L"-")),
        hidden(item(1, NAMED(mnuEditCut), L"Cu&t", Ctrl('X'), [this] { mnuEditCut_Click(); })),
        hidden(item(1, NAMED(mnuEditCopy), L"&Copy", Ctrl('C'), [this] { mnuEditCopy_Click(); })),
        hidden(item(1, NAMED(mnuEditPaste), L"&Paste", Ctrl('V'), [this] { mnuEditPaste_Click(); })),
        item(0, NAMED(mnuView), L"&View"),
        hidden(checked(item(1, NAMED(mnuViewToolbar), L"&Toolbar", {}, [this] { mnuViewToolbar_Click(); }))),
        checked(item(1, NAMED(mnuViewStatusBar), L"Status &Bar", {}, [this] { mnuViewStatusBar_Click(); })),
        item(1, NAMED(mnuViewBar0), L"-"),
        item(1, NAMED(mnuViewRefresh), L"&Refresh", {}, [this] { mnuViewRefresh_Click(); }),
        item(1, NAMED(mnuViewWebBrowser), L"&Web Browser", {}, [this] { mnuViewWebBrowser_Click(); }),
        hidden(item(0, NAMED(mnuTools), L"&Tools")),
        item(1, NAMED(mnuToolsOptions), L"&Options...", {}, [this] { mnuToolsOptions_Click(); }),
        item(0, NAMED(mnuHelp), L"&Help"),
        hidden(item(1, NAMED(mnuHelpContents), L"&Contents", {}, [this] { mnuHelpContents_Click(); })),
        hidden(item(1, NAMED(mnuHelpSearchForHelpOn), L"&Search For Help On...", {},
                    [this] { mnuHelpSearchForHelpOn_Click(); })),
        hidden(item(1, NAMED(mnuHelpBar0), L"-")),
        item(1, NAMED(mnuHelpAbout), L"&About ", {}, [this] { mnuHelpAbout_Click(); }),
    };
#undef NAMED
    menu.Build(std::move(rows));
    // Passes the address of a member, so the menu object exists as long as the form does.
    SetMenu(&menu);
}

// The seventh button of the table below.
const int frmMain::kUndoButton = 7;

void frmMain::CreateToolbar() {
    using Button = forms::Toolbar::Button;
    // The key serves twice: as the tooltip and as the word that tbToolBar_ButtonClick compares.
    // Changing its spelling or case here alone would leave the button without a command.
    auto button = [](const wchar_t* key, int image, bool visible, bool enabled) {
        Button b;
        b.key = key;
        b.tooltip = key;
        b.image = image;
        b.visible = visible;
        b.enabled = enabled;
        return b;
    };
    // The keys given to separators, empty or "sep", match no command in tbToolBar_ButtonClick.
    auto separator = [](const wchar_t* key, bool visible) {
        Button b;
        b.key = key;
        b.separator = true;
        b.visible = visible;
        return b;
    };
    // Separators and hidden buttons count as positions: New 1, Open 2, Save 3, separator 4, Print
    // 5, separator 6, Undo 7. Anything inserted before Undo means raising kUndoButton too, or
    // SetUndoAvailable would switch a different button. The image number is counted separately;
    // Undo has image 5 at position 7.
    const std::vector<Button> buttons = {
        button(L"New", 1, true, true),    button(L"Open", 2, true, true),   button(L"Save", 3, true, true),
        separator(L"", false),            button(L"Print", 4, false, false), separator(L"", true),
        button(L"Undo", 5, true, false),  button(L"Redo", 6, false, false), separator(L"sep", false),
        button(L"Cut", 7, false, false),  button(L"Copy", 8, false, false), button(L"Paste", 9, false, false),
    };
    tbToolBar.Create({this, hWnd()}, LoadAsset(L"UI_TOOLBAR"), 16, RGB(0xC0, 0xC0, 0xC0), buttons, 23, 22);
    // Toolbar presses pass through the catch in tbToolBar_ButtonClick, while the menu rows call
    // the same handlers directly.
    tbToolBar.OnButtonClick = [this](const Button& b) { tbToolBar_ButtonClick(b); };
}
