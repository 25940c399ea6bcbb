// The main window's menu bar and toolbar, as designed.
#include "app/frmMain.h"
#include "app/resources.h"

using forms::Ctrl;
using forms::MenuItem;

void frmMain::CreateMenus() {
    auto item = [](int level, const wchar_t* name, const wchar_t* caption, forms::Shortcut key = {},
                   std::function<void()> run = {}) {
        MenuItem m;
        m.level = level;
        m.name = name;
        m.caption = caption;
        m.shortcut = key;
        m.onClick = std::move(run);
        return m;
    };
    auto hidden = [](MenuItem m) { m.visible = false; return m; };
    std::vector<MenuItem> items = {
        item(0, L"mnuFile", L"&File"),
        item(1, L"mnuFileNew", L"&New", Ctrl('N'), [this] { mnuFileNew_Click(); }),
        item(1, L"mnuFileOpen", L"&Open...", Ctrl('O'), [this] { mnuFileOpen_Click(); }),
        hidden(item(1, L"mnuFileClose", L"&Close", {}, [this] { mnuFileClose_Click(); })),
        item(1, L"mnuFileBar0", L"-"),
        item(1, L"mnuFileSave", L"&Save", Ctrl('S'), [this] { mnuFileSave_Click(); }),
        item(1, L"mnuFileSaveAs", L"Save &As...", {}, [this] { mnuFileSaveAs_Click(); }),
        hidden(item(1, L"mnuFileBar1", L"-")),
        hidden(item(1, L"mnuFilePageSetup", L"Page Set&up...", {}, [this] { mnuFilePageSetup_Click(); })),
        hidden(item(1, L"mnuFilePrintPreview", L"Print Pre&view", {}, [this] { mnuFilePrintPreview_Click(); })),
        hidden(item(1, L"mnuFilePrint", L"&Print...", {}, [this] { mnuFilePrint_Click(); })),
        item(1, L"mnuFileBar3", L"-"),
        hidden(item(1, L"mnuFileMRU(1)", L"")),
        hidden(item(1, L"mnuFileMRU(2)", L"")),
        hidden(item(1, L"mnuFileMRU(3)", L"")),
        hidden(item(1, L"mnuFileBar5", L"-")),
        item(1, L"mnuFileExit", L"E&xit", {}, [this] { mnuFileExit_Click(); }),
        item(0, L"mnuEdit", L"&Edit"),
        item(1, L"mnuEditUndo", L"&Undo", Ctrl('Z'), [this] { mnuEditUndo_Click(); }),
        hidden(item(1, L"mnuEditRedo", L"&Redo", Ctrl('R'), [this] { mnuEditRedo_Click(); })),
        hidden(item(1, L"mnuEditBar0", L"-")),
        hidden(item(1, L"mnuEditCut", L"Cu&t", Ctrl('X'), [this] { mnuEditCut_Click(); })),
        hidden(item(1, L"mnuEditCopy", L"&Copy", Ctrl('C'), [this] { mnuEditCopy_Click(); })),
        hidden(item(1, L"mnuEditPaste", L"&Paste", Ctrl('V'), [this] { mnuEditPaste_Click(); })),
        item(0, L"mnuView", L"&View"),
        hidden(item(1, L"mnuViewToolbar", L"&Toolbar", {}, [this] { mnuViewToolbar_Click(); })),
        item(1, L"mnuViewStatusBar", L"Status &Bar", {}, [this] { mnuViewStatusBar_Click(); }),
        item(1, L"mnuViewBar0", L"-"),
        item(1, L"mnuViewRefresh", L"&Refresh", {}, [this] { mnuViewRefresh_Click(); }),
        item(1, L"mnuViewWebBrowser", L"&Web Browser", {}, [this] { mnuViewWebBrowser_Click(); }),
        hidden(item(0, L"mnuTools", L"&Tools")),
        item(1, L"mnuToolsOptions", L"&Options...", {}, [this] { mnuToolsOptions_Click(); }),
        item(0, L"mnuHelp", L"&Help"),
        hidden(item(1, L"mnuHelpContents", L"&Contents", {}, [this] { mnuHelpContents_Click(); })),
        hidden(item(1, L"mnuHelpSearchForHelpOn", L"&Search For Help On...", {},
                    [this] { mnuHelpSearchForHelpOn_Click(); })),
        hidden(item(1, L"mnuHelpBar0", L"-")),
        item(1, L"mnuHelpAbout", L"&About ", {}, [this] { mnuHelpAbout_Click(); }),
    };
    for (MenuItem& m : items) {
        if (m.name == L"mnuViewToolbar" || m.name == L"mnuViewStatusBar") m.checked = true;
        if (m.name == L"mnuEditUndo") m.enabled = false;
    }
    menu.Build(std::move(items));
    SetMenu(&menu);
}

void frmMain::CreateToolbar() {
    using Button = forms::Toolbar::Button;
    auto button = [](const wchar_t* key, int image, bool visible, bool enabled) {
        Button b;
        b.key = key;
        b.tooltip = key;
        b.image = image;
        b.visible = visible;
        b.enabled = enabled;
        return b;
    };
    auto separator = [](const wchar_t* key, bool visible) {
        Button b;
        b.key = key;
        b.separator = true;
        b.visible = visible;
        return b;
    };
    const std::vector<Button> buttons = {
        button(L"New", 1, true, true),    button(L"Open", 2, true, true),   button(L"Save", 3, true, true),
        separator(L"", false),            button(L"Print", 4, false, false), separator(L"", true),
        button(L"Undo", 5, true, false),  button(L"Redo", 6, false, false), separator(L"sep", false),
        button(L"Cut", 7, false, false),  button(L"Copy", 8, false, false), button(L"Paste", 9, false, false),
    };
    tbToolBar.Create({this, hWnd()}, LoadAsset(L"UI_TOOLBAR"), 16, RGB(0xC0, 0xC0, 0xC0), buttons, 23, 22);
    tbToolBar.OnButtonClick = [this](const Button& b) { tbToolBar_ButtonClick(b); };
}
