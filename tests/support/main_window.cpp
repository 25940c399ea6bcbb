/*
 * Gives each test a loaded main window inside a temporary current directory and takes both down
 * again. SetUp creates the folder first, the scripted dialogs second and the window last, so that
 * loading already runs against the scratch folder and the script; TearDown releases them in the
 * opposite order. The map helpers work directly on the canvas image of that window.
 */
#include "tests/support/main_window.h"

#include <shlwapi.h>

ScratchFolder::ScratchFolder() {
    wchar_t temp[MAX_PATH], cwd[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    static unsigned counter = 0;
    // The process id keeps test programs running side by side apart, and the counter separates
    // folders within one process. A name that is already taken just moves on to the next number.
    for (;;) {
        path_ = std::wstring(temp) + L"grimplan-test-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                std::to_wstring(++counter);
        if (CreateDirectoryW(path_.c_str(), nullptr)) break;
    }
    GetCurrentDirectoryW(MAX_PATH, cwd);
    previous_ = cwd;
    SetCurrentDirectoryW(path_.c_str());
}

ScratchFolder::~ScratchFolder() {
    // Windows does not remove a folder that is a process's current directory, so step out of it
    // first.
    SetCurrentDirectoryW(previous_.c_str());
    // Remove what the test left (one level of files, with attributes cleared).
    WIN32_FIND_DATAW d;
    HANDLE h = FindFirstFileW((path_ + L"\\*").c_str(), &d);
    if (h != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring name = d.cFileName;
            if (name == L"." || name == L"..") continue;
            const std::wstring full = path_ + L"\\" + name;
            SetFileAttributesW(full.c_str(), FILE_ATTRIBUTE_NORMAL);
            // The attributes come from the search record, read before they were cleared, so the
            // directory bit still decides.
            if (d.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) RemoveDirectoryW(full.c_str());
            else DeleteFileW(full.c_str());
        } while (FindNextFileW(h, &d));
        FindClose(h);
    }
    RemoveDirectoryW(path_.c_str());
}

bool FileExists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

forms::Picture ReadPicture(const std::wstring& path) {
    std::wstring error;
    forms::Picture p = forms::LoadPicture(path, error);
    EXPECT_FALSE(p.empty()) << std::string(error.begin(), error.end());
    return p;
}

void MainWindowTest::SetUp() {
    folder = std::make_unique<ScratchFolder>();
    dialogs = std::make_unique<ScriptedDialogs>();
    main = new frmMain;
    ASSERT_TRUE(main->Load()) << std::string(main->LoadError().begin(), main->LoadError().end());
}

void MainWindowTest::TearDown() {
    // A test may have closed the window itself; then there is nothing left to unload.
    if (main && main->Loaded()) {
        dialogs->answers.clear();
        dialogs->answers.push_back(IDNO);
        main->Unload();
    }
    delete main;
    main = nullptr;
    // Handles messages still queued while the dialogs and the folder exist.
    forms::App::DoEvents();
    dialogs.reset();
    folder.reset();
}

uint32_t MainWindowTest::MapPixel(int x, int y) {
    // GDI may batch drawing calls; they must be finished before the bits are read from memory.
    GdiFlush();
    forms::Bitmap& b = main->Canvas.image();
    // The set top byte makes this differ from every 0xRRGGBB colour.
    if (x < 0 || y < 0 || x >= b.width() || y >= b.height()) return 0xFF000000u;
    return b.row(y)[x];
}

void MainWindowTest::FillMap(COLORREF colour) {
    main->Canvas.FillBox(0, 0, main->Canvas.image().width(), main->Canvas.image().height(), colour);
}

bool MainWindowTest::UndoAvailable() {
    const bool button = main->tbToolBar.IsEnabled(frmMain::kUndoButton);
    EXPECT_EQ(button, main->menu.Enabled(MainMenu::mnuEditUndo));
    return button;
}
