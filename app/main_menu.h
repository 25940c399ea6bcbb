#pragma once
// The items of the main window's menu bar by their control names, in the
// order of its table (app/menus.cpp): an item's command id is
// forms::MenuBar::kFirstId + its place here.
#include <cstddef>

enum class MainMenu : std::size_t {
    mnuFile, mnuFileNew, mnuFileOpen, mnuFileClose, mnuFileBar0, mnuFileSave, mnuFileSaveAs, mnuFileBar1,
    mnuFilePageSetup, mnuFilePrintPreview, mnuFilePrint, mnuFileBar3, mnuFileMRU1, mnuFileMRU2, mnuFileMRU3,
    mnuFileBar5, mnuFileExit,
    mnuEdit, mnuEditUndo, mnuEditRedo, mnuEditBar0, mnuEditCut, mnuEditCopy, mnuEditPaste,
    mnuView, mnuViewToolbar, mnuViewStatusBar, mnuViewBar0, mnuViewRefresh, mnuViewWebBrowser,
    mnuTools, mnuToolsOptions,
    mnuHelp, mnuHelpContents, mnuHelpSearchForHelpOn, mnuHelpBar0, mnuHelpAbout,
};
