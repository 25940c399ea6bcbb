// The browser window's own logic, against a stand-in for the control: the
// design and layout, the navigation requests, the busy polling and the
// address history.
#include "tests/windows/fake_browser.h"
#include "tests/windows/window_helpers.h"
#include "windows/frmBrowser.h"
#include "windows/settings.h"

#include <gtest/gtest.h>

#include <memory>

namespace {
const std::wstring S = L"http://s.example/";
const std::wstring B = L"http://b.example/";
} // namespace

// Opening is left to each test rather than to SetUp, because the starting address has to be set
// before the window loads.
class BrowserWindow : public testing::Test {
protected:
    void Open(const std::wstring& start) {
        fake = new FakeBrowser;
        window = std::make_unique<frmBrowser>([f = fake] { return std::unique_ptr<BrowserControl>(f); });
        window->StartingAddress = start;
        ASSERT_TRUE(window->Load());
    }
    void TearDown() override {
        // The window is null if a test never opened one, and already unloaded if the test closed
        // it itself.
        if (window && window->Loaded()) window->Unload();
        window.reset();
        forms::App::DoEvents();
    }
    std::vector<std::wstring> History() const {
        std::vector<std::wstring> items;
        for (int i = 0; i < window->cboAddress.ListCount(); ++i) items.push_back(window->cboAddress.List(i));
        return items;
    }
    std::wstring Status() const { return window->StatusBar1.SimpleText(); }
    // The edit field inside the combo box is a window of its own and is the one that receives
    // typed keys, so the key messages must go there. GetComboBoxInfo needs cbSize set beforehand.
    HWND AddressEdit() const {
        COMBOBOXINFO info = {};
        info.cbSize = sizeof(info);
        GetComboBoxInfo(window->cboAddress.hWnd(), &info);
        return info.hwndItem;
    }

    // Valid only as long as the window lives; each Open replaces it.
    FakeBrowser* fake = nullptr;   // owned by the window
    std::unique_ptr<frmBrowser> window;
};

TEST_F(BrowserWindow, IsBuiltAndLaidOutAsDesigned) {
    Open(L"");
    EXPECT_TRUE(window->Visible());   // its load shows it
    EXPECT_EQ(window->Caption(), L"GP Web Browser");
    // This window measures in pixels, unlike the About box with its twips.
    EXPECT_EQ(window->ScaleWidth(), 555);
    EXPECT_EQ(window->ScaleHeight(), 403);
    const LONG style = GetWindowLongW(window->hWnd(), GWL_STYLE);
    EXPECT_TRUE(style & WS_THICKFRAME);
    EXPECT_TRUE(style & WS_MINIMIZEBOX);
    EXPECT_TRUE(style & WS_MAXIMIZEBOX);
    EXPECT_EQ(GetMenu(window->hWnd()), nullptr);
    struct { forms::CommandButton& button; const wchar_t* tip; } buttons[] = {
        {window->ButtonBack, L"Back"},       {window->ButtonForward, L"Forward"}, {window->ButtonStop, L"Stop"},
        {window->ButtonRefresh, L"Refresh"}, {window->ButtonHome, L"GP Home"},    {window->ButtonSearch, L"Search"},
    };
    // Each button is 37 pixels wide and starts where the one before it ends: 3, 40, 77 and so on
    // up to 188.
    float left = 3;
    for (auto& b : buttons) {
        SCOPED_TRACE(b.tip);
        EXPECT_EQ(b.button.Left(), left);
        EXPECT_EQ(b.button.Top(), 1);
        EXPECT_EQ(b.button.Width(), 37);
        EXPECT_EQ(b.button.Height(), 35);
        EXPECT_EQ(b.button.ToolTipText(), b.tip);
        ASSERT_NE(b.button.GetPicture().bitmap(), nullptr);
        EXPECT_EQ(b.button.GetPicture().bitmap()->width(), 32);
        left += 37;
    }
    EXPECT_EQ(window->lblAddress.Caption(), L"&Address:");
    EXPECT_FALSE(GetWindowLongW(window->lblAddress.hWnd(), GWL_STYLE) & SS_NOPREFIX);   // shown as an access key
    EXPECT_EQ(window->cboAddress.Left(), 64);
    EXPECT_EQ(window->cboAddress.Top(), 39);
    // The layout at the designed size.
    EXPECT_EQ(window->cboAddress.Width(), 490);
    forms::Control& pane = window->brwWebBrowser->Window();
    // At the designed 555 by 403 the pane is 5 pixels narrower and 82 pixels lower than the client
    // area. It ends at 64 + 321 = 385, one pixel above the status bar at 386.
    EXPECT_EQ(pane.Left(), 3);
    EXPECT_EQ(pane.Top(), 64);
    EXPECT_EQ(pane.Width(), 550);
    EXPECT_EQ(pane.Height(), 321);
    EXPECT_EQ(window->StatusBar1.Height(), 17);
    EXPECT_EQ(window->StatusBar1.Top(), 403 - 17);
    EXPECT_EQ(window->timTimer.Interval, 5);
}

TEST_F(BrowserWindow, AnEmptyStartingAddressShowsTheHomePageAndRequestsNothing) {
    Open(L"");
    // The address is only shown as text here: it enters neither the list nor the control's calls.
    EXPECT_EQ(window->cboAddress.Text(), HomePageAddress);
    EXPECT_EQ(window->cboAddress.ListCount(), 0);
    EXPECT_FALSE(window->timTimer.Enabled());
    EXPECT_TRUE(fake->calls.empty());
}

TEST_F(BrowserWindow, TheStartingAddressIsShownListedAndNavigatedWhilePolling) {
    Open(S);
    EXPECT_EQ(window->cboAddress.Text(), S);
    EXPECT_EQ(History(), std::vector<std::wstring>{S});
    EXPECT_EQ(fake->calls, std::vector<std::wstring>{L"Navigate " + S});
    EXPECT_TRUE(window->timTimer.Enabled());
    // The real 5 ms timer: "Contacting server..." while busy, then the location's name.
    fake->busy = true;
    // The messages have to be pumped for the window's timer to tick at all.
    EXPECT_TRUE(PumpUntil([&] { return Status() == L"Contacting server..."; }));
    EXPECT_TRUE(window->timTimer.Enabled());
    // No messages are handled between these two assignments, so the tick that finds the control
    // idle also finds the new name.
    fake->busy = false;
    fake->name = L"The S page";
    EXPECT_TRUE(PumpUntil([&] { return !window->timTimer.Enabled(); }));
    EXPECT_EQ(Status(), L"The S page");
}

TEST_F(BrowserWindow, TheHistoryHoldsEachReportedAddressOnceNewestFirst) {
    // reached holds the addresses the control reports, in order, and history the list expected
    // afterwards from the top. In the first case the start lists S, the report of S adds nothing,
    // B goes above it, and the second S moves back to the top, leaving S, B.
    struct Case {
        const wchar_t* what;
        std::wstring start;
        std::vector<std::wstring> reached;
        std::vector<std::wstring> history;
    };
    const Case cases[] = {
        {L"S, B, S", S, {S, B, S}, {S, B}},
        {L"newest first", S, {S, B, L"http://c.example/"}, {L"http://c.example/", B, S}},
        {L"letter case counts", L"http://a.example/x", {L"http://a.example/x", L"http://a.example/X"},
         {L"http://a.example/X", L"http://a.example/x"}},
        {L"a start reported in another form stays", L"http://a.example", {L"http://a.example/"},
         {L"http://a.example/", L"http://a.example"}},
        {L"repeated events, one entry", S, {S, S, S}, {S}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(c.start);
        for (const std::wstring& url : c.reached) fake->Complete(url);
        EXPECT_EQ(History(), c.history);
        EXPECT_EQ(window->cboAddress.Text(), c.history.front());
        EXPECT_EQ(window->cboAddress.ListIndex(), 0);
        // Rewriting the list never navigates.
        EXPECT_EQ(fake->calls.size(), 1u);
        window->Unload();
    }
}

TEST_F(BrowserWindow, EveryNavigateCompleteUsesTheControlsCurrentAddress) {
    Open(S);
    // Set directly instead of through Complete. The event itself carries no address, so the window
    // has to ask the control, and B is listed although S was requested.
    fake->url = B;   // the event comes while the control is already elsewhere
    fake->OnNavigateComplete2();
    EXPECT_EQ(History(), (std::vector<std::wstring>{B, S}));
    EXPECT_EQ(fake->calls.size(), 1u);
}

TEST_F(BrowserWindow, PickingAnEntryNavigatesToItAndItMovesUpOnceReached) {
    Open(S);
    fake->Complete(S);
    fake->Complete(B);
    ASSERT_EQ(History(), (std::vector<std::wstring>{B, S}));
    // The start left the polling on. Switching it off here lets the later check prove that the
    // pick turned it on again.
    window->timTimer.SetEnabled(false);
    // The user moves to the next entry of the list, as with the arrow key.
    SendMessageW(AddressEdit(), WM_KEYDOWN, VK_DOWN, 0);
    ASSERT_EQ(window->cboAddress.ListIndex(), 1);
    EXPECT_EQ(fake->calls.back(), L"Navigate " + S);
    EXPECT_TRUE(window->timTimer.Enabled());
    // Only the reported arrival reorders the list; S moves from index 1 to the top and is not
    // added twice.
    fake->Complete(S);
    EXPECT_EQ(History(), (std::vector<std::wstring>{S, B}));
}

TEST_F(BrowserWindow, EnterNavigatesToTheTypedTextWhichEntersTheListAsReported) {
    Open(S);
    fake->Complete(S);
    window->timTimer.SetEnabled(false);
    window->cboAddress.SetText(L"typed.example");
    SendMessageW(AddressEdit(), WM_CHAR, 'x', 0);   // another key navigates nothing
    EXPECT_EQ(fake->calls.size(), 1u);
    // The x sent before may have changed the text in the field, so it is set again before Enter.
    window->cboAddress.SetText(L"typed.example");
    // 13 is the carriage return, the character that the Enter key produces.
    SendMessageW(AddressEdit(), WM_CHAR, 13, 0);
    EXPECT_EQ(fake->calls.back(), L"Navigate typed.example");
    EXPECT_TRUE(window->timTimer.Enabled());
    // The typed text is not listed when it is requested. What enters the list is the address the
    // control reports, here with the scheme and the closing slash.
    EXPECT_EQ(History(), std::vector<std::wstring>{S});
    fake->Complete(L"http://typed.example/");
    EXPECT_EQ(History(), (std::vector<std::wstring>{L"http://typed.example/", S}));
}

TEST_F(BrowserWindow, StopEndsThePollingAtOnce) {
    Open(S);
    fake->busy = true;
    // Called directly, so the busy text is there without waiting for the real timer.
    window->timTimer_Timer();
    EXPECT_EQ(Status(), L"Contacting server...");
    // The control still reports busy, so the new name can reach the status line only through Stop
    // itself.
    fake->name = L"Half a page";
    window->ButtonStop.Click();
    EXPECT_FALSE(window->timTimer.Enabled());
    EXPECT_EQ(fake->calls.back(), L"Stop");
    EXPECT_EQ(Status(), L"Half a page");
    forms::App::DoEvents();
    Sleep(30);
    forms::App::DoEvents();
    EXPECT_EQ(Status(), L"Half a page");
}

TEST_F(BrowserWindow, TheButtonsStartThePollingAndCallTheControl) {
    Open(L"");
    struct Case { forms::CommandButton& button; std::wstring call; };
    const Case cases[] = {
        {window->ButtonBack, L"GoBack"},
        {window->ButtonForward, L"GoForward"},
        {window->ButtonRefresh, L"Refresh"},
        {window->ButtonHome, std::wstring(L"Navigate ") + HomePageAddress},
        {window->ButtonSearch, std::wstring(L"Navigate ") + SearchPageAddress},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        // The opening without an address starts no polling, and the tick at the end of each round
        // stops it, so each button is seen to start it from rest.
        ASSERT_FALSE(window->timTimer.Enabled());
        c.button.Click();
        EXPECT_TRUE(window->timTimer.Enabled());
        EXPECT_EQ(fake->calls.back(), c.call);
        // Back and Forward with no such page are refused: the next tick ends the polling.
        fake->name = L"After " + c.call;
        window->timTimer_Timer();
        EXPECT_FALSE(window->timTimer.Enabled());
        EXPECT_EQ(Status(), L"After " + c.call);
    }
}

TEST_F(BrowserWindow, TheEventsWriteTheStatusLineAndStartNoPolling) {
    Open(L"");
    fake->name = L"Downloaded";
    // The handler was attached by the window; raising it directly shows that the event alone
    // updates the status line.
    fake->OnDownloadComplete();
    EXPECT_EQ(Status(), L"Downloaded");
    fake->Complete(S, L"Followed link");
    EXPECT_EQ(Status(), L"Followed link");
    EXPECT_FALSE(window->timTimer.Enabled());
    EXPECT_TRUE(fake->calls.empty());
}

TEST_F(BrowserWindow, ResizingSizesTheAddressBoxAndThePane) {
    Open(S);
    forms::Control& pane = window->brwWebBrowser->Window();
    SetClientSize(window->hWnd(), 700, 500);
    ASSERT_EQ(window->ScaleWidth(), 700);
    // The box is 65 pixels narrower than the client area: 700 - 65 = 635. The pane follows with
    // 700 - 5 = 695 and 500 - 82 = 418.
    EXPECT_EQ(window->cboAddress.Width(), 635);
    EXPECT_EQ(pane.Width(), 695);
    EXPECT_EQ(pane.Height(), 418);
    EXPECT_EQ(window->StatusBar1.Top(), 500 - 17);
    // Minimized, every size would be negative: each keeps its last one.
    ShowWindow(window->hWnd(), SW_MINIMIZE);
    EXPECT_EQ(window->cboAddress.Width(), 635);
    EXPECT_EQ(pane.Width(), 695);
    EXPECT_EQ(pane.Height(), 418);
    ShowWindow(window->hWnd(), SW_RESTORE);
    // A size not used before shows that the layout works again after the minimizing: 600 - 65 =
    // 535 and 450 - 82 = 368.
    SetClientSize(window->hWnd(), 600, 450);
    EXPECT_EQ(window->cboAddress.Width(), 535);
    EXPECT_EQ(pane.Height(), 368);
    // The dropped list keeps its room.
    RECT dropped = {};
    SendMessageW(window->cboAddress.hWnd(), CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped));
    // The closed box has only the 25 pixels between its top at 39 and the pane at 64, so a height
    // above 100 must include the list.
    EXPECT_GT(dropped.bottom - dropped.top, 100);
}
