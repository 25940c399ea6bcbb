// Handlers that throw: wherever the window system calls a handler (a form's
// window procedure, a frame holding a button, a combo box's edit box, a
// picture box, a timer, a key the form sees first), the user is told in a
// message box what action failed and why, and the program goes on.
#include "forms/controls.h"
#include "forms/form.h"
#include "forms/picturebox.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>

namespace {


// A form with one control for each way into a handler. Its handlers start empty; a test arms one
// and then sends the matching window message, so the error passes through the real window
// procedures.
class Thrower : public forms::Form {
public:
    Thrower() {
        Design d;
        d.caption = L"Thrower";
        d.scale = forms::ScaleMode::Pixels;
        d.clientWidth = 320;
        d.clientHeight = 240;
        // Needed for Form_KeyDown to see a key that is meant for a control, here the button that
        // gets the posted key.
        d.keyPreview = true;
        SetDesign(d);
    }
    forms::CommandButton onForm, onPage;
    forms::Frame page;
    forms::ComboBox combo;
    forms::PictureBox box;
    forms::Timer timer;
    std::function<void()> keyDown;

protected:
    void InitializeComponent() override {
        const forms::Parent self{this, hWnd()};
        onForm.Create(self, L"On the form", 8, 8, 100, 24);
        page.Create(self, 8, 40, 200, 60);
        // Its parent is the frame, so the click notification goes to the frame's window and not to
        // the form's: a separate entry that needs its own error handling.
        onPage.Create(page.AsParent(), L"Load...", 4, 4, 80, 24);
        combo.Create(self, forms::ComboBox::Style::DropDownCombo, 8, 110, 150);
        box.Create(self, 220, 8, 80, 80, {});
    }
    void Form_KeyDown(int, int) override {
        if (keyDown) keyDown();
    }
};

// The edit box inside the combo is a window of its own, and typed characters go to it. cbSize must
// be set before the call, or GetComboBoxInfo fails.
HWND EditOf(const forms::ComboBox& c) {
    COMBOBOXINFO info = {};
    info.cbSize = sizeof(info);
    GetComboBoxInfo(c.hWnd(), &info);
    return info.hwndItem;
}

[[noreturn]] void Fail() { throw std::runtime_error("the handler failed"); }

// Handles messages until `done` holds, for at most two seconds.
bool PumpUntil(const std::function<bool()>& done) {
    // Timer messages arrive only while messages are handled, so a plain wait would not do. The
    // condition is asked once more at the end, so that one met in the last round still counts.
    const DWORD until = GetTickCount() + 2000;
    while (!done() && GetTickCount() < until) {
        forms::App::DoEvents();
        Sleep(5);
    }
    return done();
}

} // namespace

class HandlerErrors : public testing::Test {
protected:
    void SetUp() override {
        // Made before the form, so that a message shown while it loads is recorded instead of
        // waiting for a user.
        dialogs = std::make_unique<ScriptedDialogs>();
        form = new Thrower;
        ASSERT_TRUE(form->Load());
        form->Show();
        // Handles what showing the window left in the queue, so that each test starts from a quiet
        // one.
        forms::App::DoEvents();
    }
    void TearDown() override {
        // The window goes before the object its handlers belong to. The dialogs are released last,
        // so a message during the close is still caught.
        form->Unload();
        delete form;
        forms::App::DoEvents();
        dialogs.reset();
    }
    std::unique_ptr<ScriptedDialogs> dialogs;
    Thrower* form = nullptr;
};

TEST_F(HandlerErrors, EachEntryTellsTheUserAndTheProgramGoesOn) {
    struct Case {
        const char* where;
        // `arm` hangs the given function on one handler and `raise` makes the window system call
        // it. Keeping them apart lets each case run twice, first with a function that throws and
        // then with one that does not.
        std::function<void(Thrower&, std::function<void()>)> arm;  // makes a handler run this
        std::function<void(Thrower&)> raise;                       // runs it as the user would
        const wchar_t* action;
    };
    const Case cases[] = {
        {"button on the form", [](Thrower& f, std::function<void()> h) { f.onForm.OnClick = h; },
         [](Thrower& f) { SendMessageW(f.onForm.hWnd(), BM_CLICK, 0, 0); }, L"the button \"On the form\""},
        {"button on a frame", [](Thrower& f, std::function<void()> h) { f.onPage.OnClick = h; },
         [](Thrower& f) { SendMessageW(f.onPage.hWnd(), BM_CLICK, 0, 0); }, L"the button \"Load...\""},
        {"key in a combo box's edit box", [](Thrower& f, std::function<void()> h) { f.combo.OnKeyPress = [h](int&) { h(); }; },
         [](Thrower& f) { SendMessageW(EditOf(f.combo), WM_CHAR, L'x', 1); }, L"a key press"},
        {"press on a picture box",
         [](Thrower& f, std::function<void()> h) { f.box.OnMouseDown = [h](int, int, float, float) { h(); }; },
         [](Thrower& f) {
             // The press is followed by its release, as a user's would be, so that the second
             // round starts with the button up.
             SendMessageW(f.box.hWnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
             SendMessageW(f.box.hWnd(), WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
         },
         L"a mouse press"},
        {"key the form sees first", [](Thrower& f, std::function<void()> h) { f.keyDown = h; },
         [](Thrower& f) {
             // Posted and not sent: a sent message goes straight to the button's window procedure
             // and passes by the message loop, which DoEvents runs here.
             PostMessageW(f.onForm.hWnd(), WM_KEYDOWN, 'K', 1);
             forms::App::DoEvents();
         },
         L"a key press"},
        {"timer",
         [](Thrower& f, std::function<void()> h) {
             // Switched off first, since nothing after a throwing h() would run. A timer left on
             // would tick again after a millisecond, and `runs` would pass 1. It is also the sign
             // that ends PumpUntil.
             f.timer.OnTimer = [&f, h] {
                 f.timer.SetEnabled(false);
                 h();
             };
         },
         [](Thrower& f) {
             f.timer.Interval = 1;
             f.timer.SetEnabled(true);
             PumpUntil([&f] { return !f.timer.Enabled(); });
         },
         L"a timer event"},
    };
    for (const Case& c : cases) {
        dialogs->messages.clear();
        int runs = 0;
        c.arm(*form, [&] {
            // Counted before the throw, so a handler that never ran can be told from one whose
            // error was lost.
            ++runs;
            Fail();
        });
        c.raise(*form);
        ASSERT_EQ(runs, 1) << c.where;
        // Fatal, because the next line reads the first message.
        ASSERT_EQ(dialogs->messages.size(), 1u) << c.where;
        const AskedMessage& m = dialogs->messages[0];
        EXPECT_NE(m.text.find(c.action), std::wstring::npos) << c.where << ": " << Narrow(m.text);
        EXPECT_NE(m.text.find(L"the handler failed"), std::wstring::npos) << c.where << ": " << Narrow(m.text);
        EXPECT_EQ(m.style & MB_ICONMASK, UINT(MB_ICONERROR)) << c.where;
        EXPECT_EQ(m.title, forms::App::Title) << c.where;
        // The program goes on: the window lives and the same entry works again.
        ASSERT_TRUE(IsWindow(form->hWnd())) << c.where;
        // The second round does not throw: the handler must run again, and the message count must
        // stay at 1.
        c.arm(*form, [&] { ++runs; });
        c.raise(*form);
        EXPECT_EQ(runs, 2) << c.where;
        EXPECT_EQ(dialogs->messages.size(), 1u) << c.where;
    }
}

TEST_F(HandlerErrors, AKeyWhoseHandlerFailedIsNotTyped) {
    // The error leaves the handler before it could accept or change the key, and the character
    // must then be dropped. The 'y' afterwards shows that the edit box still takes keys.
    form->combo.OnKeyPress = [](int&) { Fail(); };
    SendMessageW(EditOf(form->combo), WM_CHAR, L'x', 1);
    EXPECT_EQ(form->combo.Text(), L"");
    form->combo.OnKeyPress = nullptr;
    SendMessageW(EditOf(form->combo), WM_CHAR, L'y', 1);
    EXPECT_EQ(form->combo.Text(), L"y");
}

TEST_F(HandlerErrors, ErrorsWhileTheMessageIsUpOpenNoBoxOverIt) {
    // A message box handles messages while it is up: here two more clicks
    // fail while the first error's box is shown.
    struct BoxThatHandlesMessages : ScriptedDialogs {
        std::function<void()> whileUp;
        int depth = 0, deepest = 0;
        int Message(HWND owner, const std::wstring& text, const std::wstring& title, UINT style) override {
            ++depth;
            deepest = std::max(deepest, depth);
            const int answer = ScriptedDialogs::Message(owner, text, title, style);
            // The function is taken out before it runs. Otherwise the second message would run it
            // again, and its failing clicks would bring up message after message.
            if (auto run = std::exchange(whileUp, nullptr)) run();
            --depth;
            return answer;
        }
    };
    // Creating a ScriptedDialogs is all that puts it in place, so the fixture's own one goes
    // first. TearDown's reset then finds an empty pointer, which is allowed.
    dialogs.reset();
    BoxThatHandlesMessages box;
    form->onPage.OnClick = [] { Fail(); };
    box.whileUp = [&] {
        SendMessageW(form->onPage.hWnd(), BM_CLICK, 0, 0);
        SendMessageW(form->onPage.hWnd(), BM_CLICK, 0, 0);
    };
    SendMessageW(form->onPage.hWnd(), BM_CLICK, 0, 0);
    // Three clicks fail but only two boxes appear, one after the other: the first tells of its own
    // error, and the two that came meanwhile are held back and told together once it has closed.
    EXPECT_EQ(box.deepest, 1);
    ASSERT_EQ(box.messages.size(), 2u);
    EXPECT_NE(box.messages[1].text.find(L"2 more errors came while that message was shown"), std::wstring::npos)
        << Narrow(box.messages[1].text);
    EXPECT_NE(box.messages[1].text.find(L"the button \"Load...\""), std::wstring::npos);
    // Afterwards each error has its own message again.
    SendMessageW(form->onPage.hWnd(), BM_CLICK, 0, 0);
    EXPECT_EQ(box.messages.size(), 3u);
}
