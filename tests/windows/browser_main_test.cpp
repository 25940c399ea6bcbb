// View > Web Browser from the main window: new windows each time, closed by
// the main window newest first; the real WebBrowser control; and a control
// that cannot be created.
#include "tests/support/main_window.h"
#include "tests/windows/fake_browser.h"
#include "tests/windows/window_helpers.h"
#include "windows/frmBrowser.h"
#include "windows/settings.h"
#include "windows/webbrowser.h"

#include <commctrl.h>

namespace {
std::vector<frmBrowser*> BrowserWindows() {
    std::vector<frmBrowser*> found;
    for (forms::Form* f : forms::Forms())
        if (auto* b = dynamic_cast<frmBrowser*>(f)) found.push_back(b);
    return found;
}

// The order in which watched windows are destroyed.
std::vector<HWND> g_destroyed;
LRESULT CALLBACK WatchDestroy(HWND h, UINT m, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR) {
    if (m == WM_DESTROY) g_destroyed.push_back(h);
    if (m == WM_NCDESTROY) RemoveWindowSubclass(h, &WatchDestroy, 1);
    return DefSubclassProc(h, m, w, l);
}

// {C0FFEE00-0000-4000-8000-00000000BAD1}: registered nowhere.
const CLSID kNoSuchControl = {0xC0FFEE00, 0x0000, 0x4000, {0x80, 0x00, 0x00, 0x00, 0x00, 0x00, 0xBA, 0xD1}};
} // namespace

class BrowserFromMain : public MainWindowTest {
protected:
    void SetUp() override {
        saved_ = frmBrowser::DefaultPane();
        MainWindowTest::SetUp();
    }
    void TearDown() override {
        MainWindowTest::TearDown();
        frmBrowser::DefaultPane() = saved_;
    }
    void UseFakes() {
        frmBrowser::DefaultPane() = [this] {
            auto fake = std::make_unique<FakeBrowser>();
            fakes.push_back(fake.get());
            return std::unique_ptr<BrowserControl>(std::move(fake));
        };
    }
    std::vector<FakeBrowser*> fakes;

private:
    frmBrowser::PaneFactory saved_;
};

TEST_F(BrowserFromMain, EachUseOpensAnotherWindowAndTheCloseUnloadsThemNewestFirst) {
    UseFakes();
    main->Show();
    main->mnuViewWebBrowser_Click();
    main->mnuViewWebBrowser_Click();
    const auto windows = BrowserWindows();
    ASSERT_EQ(windows.size(), 2u);
    ASSERT_EQ(fakes.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        frmBrowser* w = windows[i];
        EXPECT_EQ(w->StartingAddress, HomePageAddress);
        EXPECT_TRUE(w->Visible());
        EXPECT_EQ(GetWindow(w->hWnd(), GW_OWNER), nullptr);   // top-level, no owner
        ASSERT_EQ(fakes[i]->calls.size(), 1u);
        EXPECT_EQ(fakes[i]->calls[0], std::wstring(L"Navigate ") + HomePageAddress);
    }
    EXPECT_TRUE(IsWindowEnabled(main->hWnd()));   // modeless: the main window stays usable
    // Separate histories.
    fakes[0]->Complete(L"http://one.example/");
    fakes[1]->Complete(L"http://two.example/");
    EXPECT_EQ(windows[0]->cboAddress.List(0), L"http://one.example/");
    EXPECT_EQ(windows[1]->cboAddress.List(0), L"http://two.example/");
    EXPECT_EQ(windows[0]->cboAddress.ListCount(), 2);

    g_destroyed.clear();
    for (frmBrowser* w : windows) SetWindowSubclass(w->hWnd(), &WatchDestroy, 1, 0);
    const HWND first = windows[0]->hWnd(), second = windows[1]->hWnd();
    dialogs->answers = {IDNO};
    main->Unload();
    EXPECT_EQ(g_destroyed, (std::vector<HWND>{second, first}));
    EXPECT_TRUE(BrowserWindows().empty());
    forms::App::DoEvents();   // the closed windows are deleted
}

TEST_F(BrowserFromMain, AControlThatCannotBeCreatedIsReportedAndTheMainWindowGoesOn) {
    frmBrowser::DefaultPane() = [] { return std::make_unique<WebBrowser>(kNoSuchControl); };
    main->mnuViewWebBrowser_Click();
    EXPECT_TRUE(BrowserWindows().empty());
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_NE(dialogs->messages[0].text.find(L"WebBrowser control could not be created"), std::wstring::npos);
    EXPECT_TRUE(main->Loaded());
    // The window can still be opened once the control is there.
    UseFakes();
    main->mnuViewWebBrowser_Click();
    EXPECT_EQ(BrowserWindows().size(), 1u);
}

TEST_F(BrowserFromMain, TheSystemControlIsCreatedInPlaceAndNavigated) {
    main->mnuViewWebBrowser_Click();
    const auto windows = BrowserWindows();
    ASSERT_EQ(windows.size(), 1u);
    frmBrowser* w = windows[0];
    auto* real = dynamic_cast<WebBrowser*>(w->brwWebBrowser.get());
    ASSERT_NE(real, nullptr);
    // In place: the control's own window lies in the pane and follows its size.
    const HWND pane = real->Window().hWnd();
    const HWND inner = GetWindow(pane, GW_CHILD);
    ASSERT_NE(inner, nullptr);
    SetClientSize(w->hWnd(), 700, 500);
    RECT r = {};
    GetWindowRect(inner, &r);
    EXPECT_EQ(r.right - r.left, 695);
    EXPECT_EQ(r.bottom - r.top, 418);
    // Navigated: here, without an HTML engine, the control stays loading and
    // reports the address it was sent to.
    auto* host = dynamic_cast<forms::OleControl*>(&real->Window());
    ASSERT_NE(host, nullptr);
    const forms::ComPtr<IWebBrowser2> control = host->As<IWebBrowser2>(IID_IWebBrowser2);
    ASSERT_TRUE(control);
    READYSTATE state = READYSTATE_UNINITIALIZED;
    ASSERT_EQ(control->get_ReadyState(&state), S_OK);
    EXPECT_EQ(state, READYSTATE_LOADING);
    std::wstring url;
    ASSERT_EQ(real->LocationURL(url), S_OK);
    EXPECT_EQ(url, HomePageAddress);
    // The polling ends as soon as the control says it is not busy.
    EXPECT_TRUE(PumpUntil([&] { return !w->timTimer.Enabled(); }));
    EXPECT_NE(w->StatusBar1.SimpleText(), L"Contacting server...");
    // Its events arrive through the sink: here the download of the attempt
    // ends (a navigation never completes without an engine).
    int downloads = 0;
    const auto handler = real->OnDownloadComplete;
    real->OnDownloadComplete = [&] {
        ++downloads;
        handler();
    };
    w->ButtonRefresh_Click();
    w->ButtonHome_Click();
    EXPECT_TRUE(PumpUntil([&] { return downloads > 0; }));
    // Requests it refuses are skipped.
    w->ButtonBack_Click();
    w->ButtonStop_Click();
    EXPECT_FALSE(w->timTimer.Enabled());
    w->Unload();
    forms::App::DoEvents();
}
