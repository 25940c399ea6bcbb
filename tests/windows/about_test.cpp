// The About box: its design, its keys, and Help > About showing it modally.
#include "tests/support/main_window.h"
#include "tests/windows/window_helpers.h"
#include "app/resources.h"
#include "windows/frmAbout.h"

#include <cstdlib>

namespace {
// Reads through the window's own device context, so x and y are client pixels, not twips. The
// context goes back before the colour is returned, as GetDC needs a matching ReleaseDC.
COLORREF ScreenPixel(HWND window, int x, int y) {
    HDC dc = GetDC(window);
    const COLORREF c = GetPixel(dc, x, y);
    ReleaseDC(window, dc);
    return c;
}

// Asks the control for the font it draws with and reads the face name from its description. The
// zeroed structure gives an empty name if GetObjectW fills in nothing.
std::wstring FontFace(HWND control) {
    LOGFONTW lf = {};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof(lf), &lf);
    return lf.lfFaceName;
}
} // namespace

class AboutBox : public testing::Test {
protected:
    void SetUp() override {
        about = std::make_unique<frmAbout>();
        // Records each path and returns false, so a test can see that a start was tried without
        // any program running.
        about->Start = [this](const std::wstring& p) {
            attempts.push_back(p);
            return false;
        };
        about->Show();
    }
    void TearDown() override {
        // Several tests close the box themselves, so it is unloaded here only if still loaded. The
        // events left behind are then handled before the next test begins.
        if (about->Loaded()) about->Unload();
        about.reset();
        forms::App::DoEvents();
    }
    ScriptedDialogs dialogs;
    std::unique_ptr<frmAbout> about;
    std::vector<std::wstring> attempts;
};

TEST_F(AboutBox, IsBuiltAsDesigned) {
    // Asserted first because the pixel positions further down divide twips by 15: the client area
    // of 5865 by 3630 twips is 391 by 242 pixels.
    ASSERT_EQ(forms::TwipsPerPixel(), 15);
    EXPECT_EQ(about->Caption(), L"About Grimplan");
    // The client area holds the design; the frame comes around it.
    EXPECT_EQ(about->ScaleWidth(), 5865);
    EXPECT_EQ(about->ScaleHeight(), 3630);
    EXPECT_GT(about->Width(), 5865);
    EXPECT_GT(about->Height(), 3630);
    EXPECT_LE(about->cmdSysInfo.Top() + about->cmdSysInfo.Height(), about->ScaleHeight());
    const LONG style = GetWindowLongW(about->hWnd(), GWL_STYLE);
    EXPECT_FALSE(style & WS_THICKFRAME);
    EXPECT_FALSE(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX));
    EXPECT_TRUE(style & WS_SYSMENU);

    // The artwork, at its own size.
    EXPECT_EQ(about->picIcon.Left(), 120);
    EXPECT_EQ(about->picIcon.Top(), 0);
    EXPECT_EQ(about->picIcon.Width(), 5745);
    EXPECT_EQ(about->picIcon.Height(), 2310);
    const forms::Picture art = LoadAsset(L"ABOUT");
    ASSERT_NE(art.bitmap(), nullptr);
    // GDI may batch drawing calls, so the batch is flushed before pixels are read straight from
    // bitmap memory.
    GdiFlush();
    // 5745 by 2310 twips is 383 by 154 pixels, so these points lie near the top left corner, at
    // the middle and near the bottom right corner. A shifted, scaled or cropped picture would tend
    // to differ at one of them.
    for (POINT p : {POINT{10, 10}, POINT{190, 77}, POINT{380, 150}})
        EXPECT_EQ(about->picIcon.image().row(p.y)[p.x], art.bitmap()->row(p.y)[p.x]);

    struct Placed { forms::Control& c; float left, top, width, height; };
    const Placed placed[] = {
        {about->lblDisclaimer, 255, 2625, 3870, 825},
        {about->cmdOK, 4245, 2625, 1467, 345},
        {about->cmdSysInfo, 4260, 3075, 1452, 345},
    };
    for (const Placed& p : placed) {
        // Twips land on whole pixels: within one pixel of the design.
        EXPECT_NEAR(p.c.Left(), p.left, 15);
        EXPECT_NEAR(p.c.Top(), p.top, 15);
        // 1467 twips is 97.8 pixels, so the button is 97 or 98 pixels wide, that is 1455 or 1470
        // twips; both pass.
        EXPECT_NEAR(p.c.Width(), p.width, 15);
        EXPECT_NEAR(p.c.Height(), p.height, 15);
    }
    EXPECT_EQ(about->lblDisclaimer.Caption(), kDisclaimer);
    EXPECT_EQ(FontFace(about->lblDisclaimer.hWnd()), L"Arial Narrow");
    wchar_t text[64];
    GetWindowTextW(about->cmdOK.hWnd(), text, 64);
    EXPECT_STREQ(text, L"OK");
    GetWindowTextW(about->cmdSysInfo.hWnd(), text, 64);
    EXPECT_STREQ(text, L"&System Info...");

    // White ground, and the etched separator: a grey line with a white one below.
    about->Refresh();
    EXPECT_EQ(ScreenPixel(about->hWnd(), 8, 235), RGB(0xFF, 0xFF, 0xFF));
    // 2430 / 15 is pixel row 162 and 2445 / 15 is row 163, so the two lines must touch.
    EXPECT_EQ(ScreenPixel(about->hWnd(), 100, 2430 / 15), RGB(0x80, 0x80, 0x80));
    EXPECT_EQ(ScreenPixel(about->hWnd(), 100, 2445 / 15), RGB(0xFF, 0xFF, 0xFF));
}

TEST_F(AboutBox, EscClosesItWhateverHasTheFocusAndEnterPressesTheFocusedButton) {
    // The closes field also predicts the launcher: a key that leaves the box open must have run
    // it, and a key that closes the box must not.
    struct Case { const char* what; bool onSysInfo; WPARAM key; bool closes; };
    const Case cases[] = {
        {"Esc on OK", false, VK_ESCAPE, true},
        {"Esc on System Info", true, VK_ESCAPE, true},
        {"Enter on OK", false, VK_RETURN, true},
        {"Enter on System Info starts the launcher", true, VK_RETURN, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first three cases close the box, so the next one builds another. Its Start must be
        // set again, since the hook belongs to the box and not to the fixture.
        if (!about->Loaded()) {
            about = std::make_unique<frmAbout>();
            about->Start = [this](const std::wstring& p) { attempts.push_back(p); return false; };
            about->Show();
        }
        dialogs.messages.clear();
        SetForegroundWindow(about->hWnd());
        const HWND button = (c.onSysInfo ? about->cmdSysInfo : about->cmdOK).hWnd();
        SetFocus(button);
        ASSERT_EQ(GetFocus(), button);
        // Posted rather than sent: a sent message would go straight to the button's window
        // procedure and bypass the message loop that DoEvents runs.
        PostMessageW(button, WM_KEYDOWN, c.key, 0);
        forms::App::DoEvents();
        EXPECT_EQ(about->Loaded(), !c.closes);
        // The launcher ran: here it finds nothing in the registry, or what a
        // neighbouring test left, and says so or tries a start.
        EXPECT_EQ(!dialogs.messages.empty() || !attempts.empty(), !c.closes);
        attempts.clear();
    }
}

TEST_F(AboutBox, OKAndTheCloseBoxUnloadIt) {
    about->cmdOK.Click();
    EXPECT_FALSE(about->Loaded());
    about = std::make_unique<frmAbout>();
    about->Show();
    SendMessageW(about->hWnd(), WM_CLOSE, 0, 0);
    EXPECT_FALSE(about->Loaded());
}

// Help > About, answered from inside its modal loop.
namespace {
// The flags start true and are combined with &=, so one bad round leaves them false. They would
// also stay true if the callback never saw a box, which is why shown is counted.
struct Observed {
    frmMain* main = nullptr;
    int shown = 0;
    bool owned = true, mainDisabled = true, visible = true, centred = true;
    HWND lastWindow = nullptr;
};
Observed g_observed;

// Runs from the timer while the modal loop dispatches messages. If no About box exists yet, the
// timer stays alive and the next tick looks again.
void CALLBACK CloseAbout(HWND, UINT, UINT_PTR id, DWORD) {
    for (forms::Form* f : forms::Forms())
        if (auto* about = dynamic_cast<frmAbout*>(f)) {
            // Stopped before the click, so that one timer counts and closes just one box.
            KillTimer(nullptr, id);
            ++g_observed.shown;
            g_observed.owned &= GetWindow(about->hWnd(), GW_OWNER) == g_observed.main->hWnd();
            g_observed.mainDisabled &= !IsWindowEnabled(g_observed.main->hWnd());
            g_observed.visible &= about->Visible();
            RECT o, me;
            GetWindowRect(g_observed.main->hWnd(), &o);
            GetWindowRect(about->hWnd(), &me);
            // Compares sums of opposite edges, which are twice the centre. A difference of 2 is
            // therefore one pixel, enough for the rounding of odd sizes: edges 0 and 801 against
            // 200 and 600 give 801 and 800.
            g_observed.centred &= std::abs((o.left + o.right) - (me.left + me.right)) <= 2 &&
                                  std::abs((o.top + o.bottom) - (me.top + me.bottom)) <= 2;
            g_observed.lastWindow = about->hWnd();
            about->cmdOK.Click();
            // The click unloads the box, which may change the list being walked, so the loop ends
            // here.
            return;
        }
}
} // namespace

using HelpAbout = MainWindowTest;

TEST_F(HelpAbout, ShowsAFreshAboutBoxModallyOwnedByTheMainWindow) {
    main->Show();
    g_observed = Observed{};
    g_observed.main = main;
    // The second round shows that the box can be opened again after it was closed.
    for (int i = 0; i < 2; ++i) {
        // Must be set before the menu call, which blocks until the callback has closed the box.
        SetTimer(nullptr, 0, 30, &CloseAbout);
        main->mnuHelpAbout_Click();   // returns once the box is closed
        EXPECT_EQ(g_observed.shown, i + 1);
        EXPECT_FALSE(IsWindow(g_observed.lastWindow));
    }
    EXPECT_TRUE(g_observed.owned);
    EXPECT_TRUE(g_observed.mainDisabled);
    EXPECT_TRUE(g_observed.visible);
    EXPECT_TRUE(g_observed.centred);
    EXPECT_TRUE(IsWindowEnabled(main->hWnd()));
    for (forms::Form* f : forms::Forms()) EXPECT_EQ(dynamic_cast<frmAbout*>(f), nullptr);
}
