#pragma once
// A loaded main window in a scratch folder that is the current directory, with
// scripted dialogs; closed (answering No) and cleaned up at the end.
#include "app/frmMain.h"
#include "tests/support/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// A fresh empty folder that is the current directory while it lives.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    const std::wstring& path() const { return path_; }
    std::wstring file(const std::wstring& name) const { return path_ + L"\\" + name; }

private:
    std::wstring path_, previous_;
};

class MainWindowTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The pixel of the map at (x, y), as 0xRRGGBB.
    uint32_t MapPixel(int x, int y);
    // Presses and drags as the window system would report them.
    void Press(int button, float x, float y) { main->Canvas_MouseDown(button, 0, x, y); }
    void Drag(int mask, float x, float y) { main->Canvas_MouseMove(mask, 0, x, y); }
    // Fills the map with one colour, so that changes show.
    void FillMap(COLORREF colour);
    bool UndoAvailable();

    std::unique_ptr<ScratchFolder> folder;
    std::unique_ptr<ScriptedDialogs> dialogs;
    frmMain* main = nullptr;
};

bool FileExists(const std::wstring& path);
// Reads a picture file back, failing the test when it cannot.
forms::Picture ReadPicture(const std::wstring& path);
