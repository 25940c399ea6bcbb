// The platform's own file dialogs behind the shared common dialog, answered
// from a helper thread as a user would: a typed name, OK or Cancel.
#include "tests/support/main_window.h"

#include <atomic>
#include <thread>

namespace {

constexpr int kFileNameBox = 0x47C;   // the file name box of the standard file dialogs

struct Search {
    const wchar_t* title;
    HWND found;
};

BOOL CALLBACK FindDialog(HWND h, LPARAM l) {
    auto* s = reinterpret_cast<Search*>(l);
    wchar_t cls[32] = {}, title[128] = {};
    // Neither call sends a message, so the search never waits for the UI thread.
    GetClassNameW(h, cls, 32);
    InternalGetWindowText(h, title, 128);
    if (std::wstring(cls) == L"#32770" && std::wstring(title) == s->title && IsWindowVisible(h)) {
        s->found = h;
        return FALSE;
    }
    return TRUE;
}

// Waits on another thread for the dialog of the given title that the UI
// thread shows, reads the name it offers, types `name` (unless null) and
// presses OK, or Cancel when `name` is null.
class DialogAnswer {
public:
    DialogAnswer(const wchar_t* title, const wchar_t* name)
        : ui_(GetCurrentThreadId()), thread_([this, title, name] { Run(title, name); }) {}
    ~DialogAnswer() { thread_.join(); }
    std::wstring offered;   // the name in the box when the dialog came up
    bool seen() const { return seen_; }

private:
    void Run(const wchar_t* title, const wchar_t* name) {
        Search s{title, nullptr};
        for (int i = 0; i < 600 && !s.found; ++i) {
            EnumThreadWindows(ui_, FindDialog, reinterpret_cast<LPARAM>(&s));
            if (!s.found) Sleep(50);
        }
        if (!s.found) return;
        Sleep(200);   // let the dialog finish filling itself in
        HWND box = GetDlgItem(s.found, kFileNameBox);
        wchar_t text[MAX_PATH] = {};
        DWORD_PTR ignored = 0;
        SendMessageTimeoutW(box, WM_GETTEXT, MAX_PATH, reinterpret_cast<LPARAM>(text), SMTO_NORMAL, 5000, &ignored);
        offered = text;
        if (name)
            SendMessageTimeoutW(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(name), SMTO_NORMAL, 5000, &ignored);
        seen_ = true;
        PostMessageW(s.found, WM_COMMAND, name ? IDOK : IDCANCEL, 0);
    }
    DWORD ui_;
    std::atomic<bool> seen_{false};
    std::thread thread_;
};

std::wstring CurrentDirectory() {
    wchar_t cwd[MAX_PATH] = {};
    GetCurrentDirectoryW(MAX_PATH, cwd);
    return cwd;
}

} // namespace

class RealDialogs : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        scripted_ = forms::SetDialogService(nullptr);   // the platform's dialogs
    }
    void TearDown() override {
        forms::SetDialogService(scripted_);             // the close's question is scripted again
        MainWindowTest::TearDown();
    }
    forms::DialogService* scripted_ = nullptr;
};

TEST_F(RealDialogs, SaveAsToAnotherFolderKeepsTheCurrentDirectoryAndUndo) {
    const std::wstring sub = folder->file(L"maps");
    ASSERT_TRUE(CreateDirectoryW(sub.c_str(), nullptr));
    const std::wstring target = sub + L"\\first.bmp";
    FillMap(RGB(0x10, 0x20, 0x30));
    {
        DialogAnswer answer(L"Save As", target.c_str());
        main->mnuFileSaveAs_Click();
        EXPECT_TRUE(answer.seen());
        EXPECT_EQ(answer.offered, L"");                 // the first Save As offers no name
    }
    EXPECT_TRUE(FileExists(target));
    EXPECT_EQ(main->Caption(), L"Grimplan - first.bmp");
    EXPECT_EQ(main->MapFileName, target);
    EXPECT_EQ(CurrentDirectory(), folder->path());
    // The snapshot is still written and read where it was.
    Press(1, 45, 27);
    FillMap(RGB(1, 1, 1));
    main->mnuEditUndo_Click();
    EXPECT_EQ(MapPixel(45, 27), 0x102030u);
    EXPECT_FALSE(FileExists(sub + L"\\gptmp.~mp"));
}

TEST_F(RealDialogs, OpenOffersTheLeftOverNameAndItsCancelChangesNothing) {
    const std::wstring left = folder->file(L"left.bmp");
    main->dlgCommonDialog.FileName = left;
    FillMap(RGB(0x10, 0x20, 0x30));
    {
        DialogAnswer answer(L"Open", nullptr);
        main->mnuFileOpen_Click();
        EXPECT_TRUE(answer.seen());
        EXPECT_NE(answer.offered.find(L"left.bmp"), std::wstring::npos);
    }
    EXPECT_EQ(MapPixel(5, 5), 0x102030u);
    EXPECT_EQ(main->dlgCommonDialog.FileName, left);
    EXPECT_EQ(main->Caption(), L"Grimplan");
    EXPECT_EQ(CurrentDirectory(), folder->path());
}
