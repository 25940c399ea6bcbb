// The options dialog: its design, the page switch, the tab keys through key
// preview, and its three buttons.
#include "tests/support/scripted_dialogs.h"
#include "tests/windows/window_helpers.h"
#include "windows/frmOptions.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <memory>

namespace {
// A page's left edge as the window system can place -20000 or 210 twips.
float Placed(forms::Form& f, float twips) { return f.FromPixels(f.ToPixels(twips)); }
} // namespace

// A test may close the dialog itself, since TearDown unloads it only while it is still loaded.
class OptionsDialog : public OpenOptions {
protected:
    // Exactly the selected tab's page is in place and enabled.
    void ExpectPageOf(int tab) {
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            forms::PictureBox& page = options->picOptions(i);
            // Tabs count from 1 and pages from 0, so tab 3 shows page 2.
            const bool shown = i == tab - 1;
            // At 96 DPI a pixel is 15 twips: 210 is exactly 14 pixels, but -20000 falls between
            // two, so the value read back differs from the one set. Placed puts the expected value
            // through the same rounding.
            EXPECT_EQ(page.Left(), Placed(*options, shown ? frmOptions::kShownLeft : frmOptions::kHiddenLeft));
            EXPECT_EQ(page.Enabled(), shown);
            EXPECT_TRUE(page.Visible());   // pages are moved away, never hidden
        }
    }
    // A key pressed while the dialog is active, sent where the focus would be.
    void Press(WPARAM key, HWND target = nullptr) {
        // The key is posted, not sent, so that it passes through the message loop, where the form
        // can preview it before the target window. The message does not carry the state of Shift,
        // Ctrl and Alt; SetKeys must have set it before.
        PostMessageW(target ? target : options->cmdApply.hWnd(), WM_KEYDOWN, key, 0);
        forms::App::DoEvents();
    }
};

TEST_F(OptionsDialog, IsBuiltAsDesigned) {
    EXPECT_EQ(options->Caption(), L"Options");
    EXPECT_EQ(options->ScaleWidth(), 6060);
    EXPECT_EQ(options->ScaleHeight(), 4905);
    const LONG style = GetWindowLongW(options->hWnd(), GWL_STYLE);
    EXPECT_FALSE(style & WS_THICKFRAME);
    EXPECT_FALSE(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX));
    ASSERT_EQ(options->tbsOptions.TabCount(), 4);
    EXPECT_EQ(options->tbsOptions.SelectedIndex(), 1);
    const wchar_t* captions[] = {L"Group 1", L"Group 2", L"Group 3", L"Group 4"};
    for (int i = 0; i < 4; ++i) {
        wchar_t text[32] = {};
        TCITEMW item = {};
        // TCM_GETITEMW returns only what the mask names and counts tabs from 0, unlike
        // SelectedIndex. The zeroed text makes a failed read compare as an empty string.
        item.mask = TCIF_TEXT;
        item.pszText = text;
        item.cchTextMax = 32;
        SendMessageW(options->tbsOptions.hWnd(), TCM_GETITEMW, WPARAM(i), reinterpret_cast<LPARAM>(&item));
        EXPECT_STREQ(text, captions[i]);
    }
    // As loaded: page 0 in place; the others away but still enabled.
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(options->picOptions(i).Left(), Placed(*options, i == 0 ? 210 : -20000));
        EXPECT_EQ(options->picOptions(i).Top(), 480);
        // ExpectPageOf would fail here: the other pages stay enabled until the first switch
        // disables them.
        EXPECT_TRUE(options->picOptions(i).Enabled());
    }
    forms::Frame* samples[] = {&options->fraSample1, &options->fraSample2, &options->fraSample3, &options->fraSample4};
    for (int i = 0; i < 4; ++i) {
        // Each frame is a child window of its own page, so moving the page carries the frame
        // along.
        EXPECT_EQ(GetParent(samples[i]->hWnd()), options->picOptions(i).hWnd());
        wchar_t text[32];
        GetWindowTextW(samples[i]->hWnd(), text, 32);
        EXPECT_EQ(std::wstring(text), L"Sample " + std::to_wstring(i + 1));
    }
    struct { forms::CommandButton& b; const wchar_t* caption; float left; } buttons[] = {
        {options->cmdOK, L"OK", 2490}, {options->cmdCancel, L"Cancel", 3720}, {options->cmdApply, L"&Apply", 4920}};
    for (auto& b : buttons) {
        wchar_t text[32];
        GetWindowTextW(b.b.hWnd(), text, 32);
        EXPECT_STREQ(text, b.caption);
        EXPECT_EQ(b.b.Left(), Placed(*options, b.left));
        EXPECT_EQ(b.b.Top(), Placed(*options, 4455));
    }
}

TEST_F(OptionsDialog, StaysOutOfTheTaskbarWithoutAnOwnerAndKeepsTheDialogLook) {
    // A window has a taskbar button when it is shown unowned, or asks for one.
    const HWND owner = GetWindow(options->hWnd(), GW_OWNER);
    ASSERT_NE(owner, nullptr) << "shown without an owner, it would be in the taskbar";
    EXPECT_FALSE(IsWindowVisible(owner));
    const LONG ex = GetWindowLongW(options->hWnd(), GWL_EXSTYLE);
    // WS_EX_APPWINDOW would force a taskbar button even on an owned window.
    EXPECT_FALSE(ex & WS_EX_APPWINDOW);
    EXPECT_FALSE(ex & WS_EX_TOOLWINDOW) << "a tool window has a small caption, not a dialog's";
    EXPECT_TRUE(ex & WS_EX_DLGMODALFRAME);
}

TEST_F(OptionsDialog, EveryPageSwitchPutsOnlyTheSelectedPageInPlace) {
    // The repeated 2 selects the tab that is already selected, which must leave its page in place.
    for (int tab : {3, 1, 4, 2, 2}) {
        SCOPED_TRACE(tab);
        options->tbsOptions.SetSelectedIndex(tab);
        ExpectPageOf(tab);
    }
    // A click of the mouse reports the change as the program's selection does.
    SendMessageW(options->tbsOptions.hWnd(), TCM_SETCURSEL, 2, 0);
    // TCM_SETCURSEL moves the selection without notifying the parent, so the test sends
    // TCN_SELCHANGE itself. The message counts from 0: its 2 is tab 3.
    NMHDR n = {options->tbsOptions.hWnd(), 0, UINT(TCN_SELCHANGE)};
    SendMessageW(options->hWnd(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&n));
    ExpectPageOf(3);
}

TEST_F(OptionsDialog, CtrlTabAndCtrlShiftTabGoRoundTheTabs) {
    struct Case { int from; WPARAM key; bool shift, ctrl, alt; int to; };
    // Ctrl+Tab wraps from tab 4 to 1, and Ctrl+Shift+Tab from 1 to 4. The last four rows must
    // change nothing: Tab without Ctrl, and Ctrl with another key.
    const Case cases[] = {
        {1, VK_TAB, false, true, false, 2},  {4, VK_TAB, false, true, false, 1},
        {1, VK_TAB, true, true, false, 4},   {3, VK_TAB, true, true, false, 2},
        {2, VK_TAB, false, true, true, 3},   // Alt is not looked at
        {2, VK_TAB, false, false, false, 2}, {2, VK_TAB, true, false, false, 2},
        {2, 'A', false, true, false, 2},     {2, VK_RIGHT, false, true, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " key " << c.key << " shift " << c.shift << " ctrl " << c.ctrl);
        // Keys held for the previous case are let go before the starting tab is chosen. This
        // case's keys must be set before Press runs the message loop.
        SetKeys(false, false, false);
        options->tbsOptions.SetSelectedIndex(c.from);
        SetKeys(c.shift, c.ctrl, c.alt);
        Press(c.key);
        EXPECT_EQ(options->tbsOptions.SelectedIndex(), c.to);
        ExpectPageOf(c.to);
    }
}

TEST_F(OptionsDialog, ApplySaysSoAndStaysOpen) {
    // Tab 3 is not the one selected at load, so a dialog that had been reset would be noticed.
    options->tbsOptions.SetSelectedIndex(3);
    options->cmdApply.Click();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, L"Apply Code goes here to set options w/o closing dialog!");
    EXPECT_EQ(dialogs.messages[0].style, UINT(MB_OK));
    EXPECT_EQ(dialogs.messages[0].title, forms::App::Title);
    EXPECT_TRUE(options->Loaded());
    EXPECT_EQ(options->tbsOptions.SelectedIndex(), 3);
    ExpectPageOf(3);
}

TEST_F(OptionsDialog, OKSaysSoAndCloses) {
    options->cmdOK.Click();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, L"Code goes here to set options and close dialog!");
    EXPECT_EQ(dialogs.messages[0].style, UINT(MB_OK));
    EXPECT_FALSE(options->Loaded());
}

TEST_F(OptionsDialog, EscAndCancelCloseWithoutAMessageAndEnterPressesNothing) {
    // The key goes to the tab strip, because a button could take Enter as its own press.
    Press(VK_RETURN, options->tbsOptions.hWnd());   // there is no default button
    EXPECT_TRUE(options->Loaded());
    EXPECT_TRUE(dialogs.messages.empty());
    Press(VK_ESCAPE, options->tbsOptions.hWnd());
    EXPECT_FALSE(options->Loaded());
    // Esc has unloaded the first dialog, so Cancel needs a fresh one. The recorded messages span
    // both, so the last check covers both ways of closing.
    options = std::make_unique<frmOptions>();
    options->Show();
    options->cmdCancel.Click();
    EXPECT_FALSE(options->Loaded());
    EXPECT_TRUE(dialogs.messages.empty());
}
