// The hook on a real window: the size query answered from the limits, every
// other message passed on, and when the hook comes and goes.
#include "ocx.h"
#include "tethrin_ids.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace tethrin::test {
namespace {

// Steps shared by the tests below, which reach the control through its dispatch properties just as
// a container's script would.
class Clamp : public ControlTest {
protected:

    // Takes the limits in the order of QueryCase's fields. A failed assertion leaves just this
    // helper, and the calling test goes on, already marked as failed.
    void SetLimits(float minWidth, float minHeight, float maxWidth, float maxHeight)
    {
        ASSERT_EQ(S_OK, Put(control.get(), kDispMinWidth, Single(minWidth)));
        ASSERT_EQ(S_OK, Put(control.get(), kDispMinHeight, Single(minHeight)));
        ASSERT_EQ(S_OK, Put(control.get(), kDispMaxWidth, Single(maxWidth)));
        ASSERT_EQ(S_OK, Put(control.get(), kDispMaxHeight, Single(maxHeight)));
    }

    // Sets the handle first, so the hook goes in when Enabled turns true; the last check makes
    // sure later results really come from a hooked window.
    void Hook(const TestWindow& window)
    {
        ASSERT_EQ(S_OK, PutHandle(control.get(), window.hwnd()));
        ASSERT_EQ(S_OK, Put(control.get(), kDispEnabled, Bool(VARIANT_TRUE)));
        ASSERT_TRUE(window.Hooked());
    }

};

// A record as the window system might have filled it, every field distinct.
MINMAXINFO FilledRecord()
{
    // As no two fields hold the same number, a value written to the wrong field shows up in the
    // comparison.
    MINMAXINFO info;
    info.ptReserved = {11, 12};
    info.ptMaxSize = {1300, 1000};
    info.ptMaxPosition = {-4, -5};
    info.ptMinTrackSize = {112, 27};
    info.ptMaxTrackSize = {1310, 1010};
    return info;
}

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// The four limits as single-precision values and the track sizes the query should then return. A
// limit that is off leaves the value of FilledRecord: 112 by 27 for the minimum, 1310 by 1010 for
// the maximum.
struct QueryCase {
    const char* what;
    float minWidth, minHeight, maxWidth, maxHeight;
    POINT minTrack, maxTrack; // expected; the other fields never change
};

// A limit counts when it is above zero before rounding: 0.5 is in use although it rounds to 0, so
// the maximum width becomes 0 and not 1310. Ties go to the even number, so 490.5 gives 490 and
// 491.5 gives 492. 2147483520 is the largest float below 2^31 and converts exactly, while 3e9 and
// infinity are held at 2147483647.
const QueryCase kQueryCases[] = {
    {"the main window's limits", 490, 490, 1600, 1200, {490, 490}, {1600, 1200}},
    {"all limits off", 0, 0, 0, 0, {112, 27}, {1310, 1010}},
    {"a minimum width only", 490, 0, 0, 0, {490, 27}, {1310, 1010}},
    {"ties go to the even neighbour", 490.5f, 491.5f, 0.5f, 1.5f, {490, 492}, {0, 2}},
    {"fractions round to nearest", 490.25f, 490.75f, 1599.4f, 1199.6f, {490, 491}, {1599, 1200}},
    {"negative and NaN limits are off", -5, kNaN, -0.0f, -kNaN, {112, 27}, {1310, 1010}},
    {"a minimum above its maximum is kept", 900, 900, 500, 500, {900, 900}, {500, 500}},
    {"beyond the 32-bit range gives the largest value", 3e9f, 2147483520.0f,
     std::numeric_limits<float>::infinity(), 1, {2147483647, 2147483520}, {2147483647, 1}},
};

TEST_F(Clamp, SizeQueryWritesOnlyTheTrackSizesOfLimitsInUse)
{
    TestWindow window;
    // Hooked once for all cases: the limits change underneath, so each query has to read them
    // afresh.
    Hook(window);
    for (const QueryCase& c : kQueryCases) {
        SCOPED_TRACE(c.what);
        SetLimits(c.minWidth, c.minHeight, c.maxWidth, c.maxHeight);
        MINMAXINFO info = FilledRecord();
        const int queriesBefore = window.sizeQueries;

        // The hook's own reply is 1; the window's procedure is not asked.
        EXPECT_EQ(1, SendMessageW(window.hwnd(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info)));

        MINMAXINFO expected = FilledRecord();
        expected.ptMinTrackSize = c.minTrack;
        expected.ptMaxTrackSize = c.maxTrack;
        // MINMAXINFO is five POINTs without padding, so comparing the bytes covers the reserved,
        // maximum size and position fields as well.
        EXPECT_EQ(0, std::memcmp(&expected, &info, sizeof info))
            << "min " << info.ptMinTrackSize.x << "x" << info.ptMinTrackSize.y << ", max "
            << info.ptMaxTrackSize.x << "x" << info.ptMaxTrackSize.y << ", reserved "
            << info.ptReserved.x << "," << info.ptReserved.y << ", max size " << info.ptMaxSize.x
            << "x" << info.ptMaxSize.y << ", max position " << info.ptMaxPosition.x << ","
            << info.ptMaxPosition.y;
        EXPECT_EQ(queriesBefore, window.sizeQueries) << "the window's own procedure saw the query";
    }
}

TEST_F(Clamp, OtherMessagesReachTheWindowUnchanged)
{
    TestWindow window;
    Hook(window);
    SetLimits(490, 490, 1600, 1200);

    // The expected reply is three times wParam plus lParam, 13980 + 124076833 = 124090813, so it
    // is right only if both parameters arrive and the result comes back unaltered.
    EXPECT_EQ(3 * 0x1234 + 0x7654321, SendMessageW(window.hwnd(), kEchoMessage, 0x1234, 0x7654321));
    EXPECT_EQ(kEchoMessage, window.lastMessage);
    EXPECT_EQ(WPARAM{0x1234}, window.lastWParam);
    EXPECT_EQ(LPARAM{0x7654321}, window.lastLParam);

    EXPECT_TRUE(SetWindowTextW(window.hwnd(), L"Grimplan"));
    wchar_t text[32] = {};
    // Eight is the length of the title without its terminating null.
    EXPECT_EQ(8, GetWindowTextW(window.hwnd(), text, 32));
    EXPECT_STREQ(L"Grimplan", text);
}

TEST_F(Clamp, ALimitChangedWhileHookedAppliesAtTheNextQueryOnly)
{
    TestWindow window;
    // Sized before hooking, so the starting width of 640 owes nothing to the limits.
    ASSERT_TRUE(SetWindowPos(window.hwnd(), nullptr, 0, 0, 640, 480, SWP_NOZORDER | SWP_NOMOVE));
    Hook(window);
    SetLimits(700, 0, 0, 0);

    RECT rect;
    GetWindowRect(window.hwnd(), &rect);
    EXPECT_EQ(640, rect.right - rect.left) << "a new limit resized the window";

    // Resizing makes the system ask for the track sizes; the request for 600 is below the minimum
    // of 700, which wins.
    ASSERT_TRUE(SetWindowPos(window.hwnd(), nullptr, 0, 0, 600, 480, SWP_NOZORDER | SWP_NOMOVE));
    GetWindowRect(window.hwnd(), &rect);
    EXPECT_EQ(700, rect.right - rect.left);
}

// The hook's lifecycle: each step sets Formhwnd (to window A, B or 0) or
// Enabled, and then says which window is hooked and what Enabled reads.
enum class Target { None, A, B };

// One property write and the state expected after it. The field the chosen property does not use
// is a filler, written as {} or 0 in the table.
struct Step {
    enum { Formhwnd, Enabled } property;
    Target window;        // for Formhwnd
    VARIANT_BOOL flag;    // for Enabled
    Target hooked;        // after the step
    VARIANT_BOOL enabled; // Enabled as read after the step
};

struct LifecycleCase {
    const char* what;
    std::vector<Step> steps;
};

constexpr VARIANT_BOOL T = VARIANT_TRUE;
constexpr VARIANT_BOOL F = VARIANT_FALSE;

// Each row reads: property, window, flag, window hooked afterwards, Enabled afterwards. Hooking
// takes exactly VARIANT_TRUE, which is -1. The value 1 reads back as 1 but neither sets a hook nor
// removes one: with A hooked it stays on A, and with none hooked, setting Formhwnd to B still
// hooks nothing until Enabled becomes VARIANT_TRUE.
const LifecycleCase kLifecycle[] = {
    {"Formhwnd, then Enabled true hooks; Enabled false unhooks",
     {{Step::Formhwnd, Target::A, 0, Target::None, F},
      {Step::Enabled, {}, T, Target::A, T},
      {Step::Enabled, {}, F, Target::None, F}}},
    {"Enabled true before Formhwnd hooks nothing until Formhwnd is set",
     {{Step::Enabled, {}, T, Target::None, T},
      {Step::Formhwnd, Target::A, 0, Target::A, T}}},
    {"Enabled true again while hooked changes nothing",
     {{Step::Formhwnd, Target::A, 0, Target::None, F},
      {Step::Enabled, {}, T, Target::A, T},
      {Step::Enabled, {}, T, Target::A, T}}},
    {"Formhwnd moved while hooked moves the hook",
     {{Step::Formhwnd, Target::A, 0, Target::None, F},
      {Step::Enabled, {}, T, Target::A, T},
      {Step::Formhwnd, Target::B, 0, Target::B, T},
      {Step::Formhwnd, Target::None, 0, Target::None, T}}},
    {"Enabled false twice, or while nothing is hooked, has no effect",
     {{Step::Enabled, {}, F, Target::None, F},
      {Step::Formhwnd, Target::A, 0, Target::None, F},
      {Step::Enabled, {}, T, Target::A, T},
      {Step::Enabled, {}, F, Target::None, F},
      {Step::Enabled, {}, F, Target::None, F}}},
    {"a non-standard flag is stored and read back but hooks nothing",
     {{Step::Formhwnd, Target::A, 0, Target::None, F},
      {Step::Enabled, {}, 1, Target::None, 1},
      {Step::Formhwnd, Target::B, 0, Target::None, 1},
      {Step::Enabled, {}, T, Target::B, T}}},
    {"a non-standard flag while hooked keeps the hook",
     {{Step::Formhwnd, Target::A, 0, Target::None, F},
      {Step::Enabled, {}, T, Target::A, T},
      {Step::Enabled, {}, 1, Target::A, 1}}},
};

TEST_F(Clamp, HookLifecycle)
{
    for (const LifecycleCase& c : kLifecycle) {
        SCOPED_TRACE(c.what);
        TestWindow a;
        TestWindow b;
        // The state is shared by all instances and outlasts them, so what an earlier case or test
        // left behind has to be cleared first.
        ResetState(control.get());
        auto handle = [&](Target t) { return t == Target::A ? a.hwnd() : t == Target::B ? b.hwnd() : nullptr; };
        int number = 0;
        for (const Step& step : c.steps) {
            SCOPED_TRACE("step " + std::to_string(++number));
            if (step.property == Step::Formhwnd)
                ASSERT_EQ(S_OK, PutHandle(control.get(), handle(step.window)));
            else
                ASSERT_EQ(S_OK, Put(control.get(), kDispEnabled, Bool(step.flag)));
            // Both windows are checked after each step, so a hook that moves to B must also have
            // left A.
            EXPECT_EQ(step.hooked == Target::A, a.Hooked());
            EXPECT_EQ(step.hooked == Target::B, b.Hooked());
            VARIANT enabled;
            ASSERT_EQ(S_OK, Get(control.get(), kDispEnabled, &enabled));
            EXPECT_EQ(VT_BOOL, enabled.vt);
            // Compares the raw value, since a flag of 1 must not come back turned into
            // VARIANT_TRUE.
            EXPECT_EQ(step.enabled, enabled.boolVal);
        }
        // Unhooks before the two windows are destroyed at the end of this round.
        ResetState(control.get());
        EXPECT_FALSE(a.Hooked());
        EXPECT_FALSE(b.Hooked());
    }
}

TEST_F(Clamp, HookingAHandleThatIsNoWindowLeavesNothingHooked)
{
    TestWindow window;
    // The handle is copied out before the local window is destroyed on return, which leaves a
    // handle that was once real.
    const HWND gone = [] { TestWindow w; return w.hwnd(); }();
    ASSERT_FALSE(IsWindow(gone));
    // Enabled comes first, so setting the dead handle tries to hook at once; the call still
    // reports S_OK.
    ASSERT_EQ(S_OK, Put(control.get(), kDispEnabled, Bool(VARIANT_TRUE)));
    ASSERT_EQ(S_OK, PutHandle(control.get(), gone));
    // Not hooked: the next Formhwnd hooks the new window at once.
    ASSERT_EQ(S_OK, PutHandle(control.get(), window.hwnd()));
    EXPECT_TRUE(window.Hooked());
}

TEST_F(Clamp, InstancesShareOneHookAndTheLastOneTakesItAlong)
{
    TestWindow a;
    TestWindow b;
    ComPtr<IDispatch> second = NewControl();
    ASSERT_TRUE(second);
    Hook(a);

    // The second instance sees the first one's state and moves its hook.
    VARIANT handle;
    ASSERT_EQ(S_OK, Get(second.get(), kDispFormhwnd, &handle));
    // Formhwnd is a 32-bit LONG, so the handle is narrowed for the comparison; window handles have
    // no more than 32 significant bits, even in a 64-bit process.
    EXPECT_EQ(static_cast<LONG>(reinterpret_cast<LONG_PTR>(a.hwnd())), handle.lVal);
    ASSERT_EQ(S_OK, PutHandle(second.get(), b.hwnd()));
    EXPECT_FALSE(a.Hooked());
    EXPECT_TRUE(b.Hooked());

    second.reset();
    EXPECT_TRUE(b.Hooked()) << "destroying one of two instances unhooked";
    control.reset();
    EXPECT_FALSE(b.Hooked()) << "the last instance left its hook behind";

    // The flag survives in the shared state, as the next instance sees it.
    control = NewControl();
    VARIANT enabled;
    ASSERT_EQ(S_OK, Get(control.get(), kDispEnabled, &enabled));
    EXPECT_EQ(VARIANT_TRUE, enabled.boolVal);
}

} // namespace
} // namespace tethrin::test
