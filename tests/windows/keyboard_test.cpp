// Every window works from the keyboard: Tab and Shift+Tab in tab order, the
// access keys of labels and buttons, Enter on the focused button; and the
// main window's shortcuts still reach its menus.
#include "tests/support/main_window.h"
#include "tests/windows/fake_browser.h"
#include "tests/windows/window_helpers.h"
#include "windows/frmAbout.h"
#include "windows/frmBrowser.h"
#include "windows/frmOptions.h"

#include <memory>
#include <vector>

namespace {

// A key as the focused window receives it from the message loop.
void KeyDown(WPARAM key, bool shift = false, bool ctrl = false) {
    // The modifiers are set before the key is posted and stay set until DoEvents has dispatched
    // it, because the state is looked up while the key is handled. They are cleared afterwards so
    // that the next key starts without them.
    SetKeys(shift, ctrl);
    PostMessageW(GetFocus(), WM_KEYDOWN, key, 1);
    forms::App::DoEvents();
    SetKeys(false, false);
}
// Alt and a letter, after translation: a system character.
void AltKey(wchar_t letter) {
    // Bit 29 of the parameter says that Alt is held down, and the low bits give a repeat count of
    // one.
    PostMessageW(GetFocus(), WM_SYSCHAR, letter, LPARAM(1) | LPARAM(1) << 29);
    forms::App::DoEvents();
}

// Brings the top-level window to the front first, then checks that the focus really arrived, since
// the key helpers post to whatever window has it.
void Focus(HWND window) {
    SetForegroundWindow(GetAncestor(window, GA_ROOT));
    SetFocus(window);
    ASSERT_EQ(GetFocus(), window);
}

// With the focus in a combo box, GetFocus returns its inner edit field, so comparisons need that
// handle and not the combo's own.
HWND EditOf(HWND combo) {
    COMBOBOXINFO info = {};
    info.cbSize = sizeof(info);
    GetComboBoxInfo(combo, &info);
    return info.hwndItem;
}

} // namespace

class BrowserKeys : public testing::Test {
protected:
    void SetUp() override {
        fake = new FakeBrowser;
        window = std::make_unique<frmBrowser>([f = fake] { return std::unique_ptr<BrowserControl>(f); });
        ASSERT_TRUE(window->Load());
    }
    void TearDown() override {
        if (window->Loaded()) window->Unload();
        window.reset();
        forms::App::DoEvents();
    }
    FakeBrowser* fake = nullptr;
    std::unique_ptr<frmBrowser> window;
};

TEST_F(BrowserKeys, AltAPutsTheFocusInTheAddressBoxFromAnyControl) {
    // The first and the last button of the tab order.
    for (forms::CommandButton* from : {&window->ButtonBack, &window->ButtonSearch}) {
        Focus(from->hWnd());
        AltKey(L'a');
        EXPECT_EQ(GetFocus(), EditOf(window->cboAddress.hWnd()));
    }
    Focus(window->ButtonHome.hWnd());
    AltKey(L'A');
    EXPECT_EQ(GetFocus(), EditOf(window->cboAddress.hWnd())) << "access keys do not care for letter case";
    EXPECT_TRUE(fake->calls.empty()) << "the access key pressed a button";
}

TEST_F(BrowserKeys, TabAndShiftTabGoRoundTheControlsInTabOrder) {
    // The address label is missing because it takes no focus; its access key leads to the address
    // box instead.
    const std::vector<HWND> order = {window->ButtonBack.hWnd(),   window->ButtonForward.hWnd(),
                                     window->ButtonStop.hWnd(),   window->ButtonRefresh.hWnd(),
                                     window->ButtonHome.hWnd(),   window->ButtonSearch.hWnd(),
                                     EditOf(window->cboAddress.hWnd())};
    Focus(order[0]);
    // With seven controls the seventh Tab gives 7 % 7 = 0, so the focus must wrap from the address
    // box to Back.
    for (size_t i = 1; i <= order.size(); ++i) {
        KeyDown(VK_TAB);
        EXPECT_EQ(GetFocus(), order[i % order.size()]) << "Tab number " << i;
    }
    // The index is lowered before the body runs, so it goes from 6 down to 0. The first Shift+Tab
    // from Back must therefore wrap to the address box.
    for (size_t i = order.size(); i-- > 0;) {
        KeyDown(VK_TAB, true);
        EXPECT_EQ(GetFocus(), order[i]) << "Shift+Tab to control " << i;
    }
}

TEST_F(BrowserKeys, EnterPressesTheFocusedButtonAndStillNavigatesFromTheAddressBox) {
    Focus(window->ButtonHome.hWnd());
    KeyDown(VK_RETURN);
    ASSERT_EQ(fake->calls.size(), 1u);
    // Finding the text at position 0 makes this a test of the beginning only; the address is left
    // open.
    EXPECT_EQ(fake->calls[0].rfind(L"Navigate ", 0), 0u);
    fake->calls.clear();
    window->cboAddress.SetText(L"http://typed.example/");
    Focus(EditOf(window->cboAddress.hWnd()));
    // Goes through the message loop as a key press, so the loop's handling of Enter for buttons
    // must not swallow it here.
    KeyDown(VK_RETURN);
    ASSERT_EQ(fake->calls.size(), 1u) << "Enter did not reach the address box";
    EXPECT_EQ(fake->calls[0], L"Navigate http://typed.example/");
}

TEST(AboutKeys, AltSStartsTheLauncherAndTabMovesBetweenTheButtons) {
    // Declared before the box, so it is still there when the box is destroyed.
    ScriptedDialogs dialogs;
    frmAbout about;
    std::vector<std::wstring> attempts;
    about.Start = [&](const std::wstring& p) { attempts.push_back(p); return false; };
    about.Show();
    Focus(about.cmdOK.hWnd());
    KeyDown(VK_TAB);
    EXPECT_EQ(GetFocus(), about.cmdSysInfo.hWnd());
    KeyDown(VK_TAB, true);
    EXPECT_EQ(GetFocus(), about.cmdOK.hWnd());
    AltKey(L's');
    // What the launcher finds depends on the registry of the machine, so either a message or a
    // recorded attempt counts as a run.
    EXPECT_TRUE(!dialogs.messages.empty() || !attempts.empty()) << "Alt+S did not run the launcher";
    EXPECT_TRUE(about.Loaded());
    about.Unload();
    forms::App::DoEvents();
}

using OptionsKeys = OpenOptions;

TEST_F(OptionsKeys, AltAAppliesAndEnterPressesTheFocusedButton) {
    Focus(options->cmdOK.hWnd());
    AltKey(L'a');
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, L"Apply Code goes here to set options w/o closing dialog!");
    EXPECT_TRUE(options->Loaded());

    // Cleared so that the count of one below can only come from Enter and not from the access key.
    dialogs.messages.clear();
    Focus(options->cmdApply.hWnd());
    KeyDown(VK_RETURN);
    ASSERT_EQ(dialogs.messages.size(), 1u) << "Enter on Apply";
    EXPECT_EQ(dialogs.messages[0].text, L"Apply Code goes here to set options w/o closing dialog!");
    EXPECT_TRUE(options->Loaded());

    dialogs.messages.clear();
    Focus(options->cmdApply.hWnd());
    KeyDown(VK_TAB, true);
    EXPECT_EQ(GetFocus(), options->cmdCancel.hWnd()) << "Shift+Tab from Apply";
    // Cancel must close the dialog without the message that Apply shows.
    KeyDown(VK_RETURN);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_FALSE(options->Loaded()) << "Enter on Cancel";
}

using MainWindowKeys = MainWindowTest;

TEST_F(MainWindowKeys, ShortcutsReachTheMenusAndTabMovesBetweenTheControls) {
    main->Show();
    Focus(main->WallButton.hWnd());
    // The scripted answer is used up only when a question is asked, so an empty list afterwards
    // proves that the shortcut reached the menu.
    dialogs->answers = {IDNO};
    KeyDown('N', false, true);   // Ctrl+N: File > New asks about the grid
    EXPECT_TRUE(dialogs->answers.empty()) << "Ctrl+N did not run File > New";
    Focus(main->WallButton.hWnd());
    KeyDown(VK_TAB);
    EXPECT_NE(GetFocus(), main->WallButton.hWnd());
    // Does not name the next control: the focus only has to leave the button and stay inside the
    // main window.
    EXPECT_TRUE(IsChild(main->hWnd(), GetFocus()));
}
