// The program's host side against the control registered in the test prefix:
// created by class identifier, loaded with frmMain's design data, hooking a
// Unicode top-level window as frmMain is one.
#include "app/tethrin_host.h"
#include "minmax/tethrin_ids.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

LRESULT CALLBACK PlainProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

HWND NewWindow()
{
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = &PlainProcedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"TethrinHostTestWindow";
    RegisterClassW(&windowClass);
    return CreateWindowExW(0, windowClass.lpszClassName, L"Grimplan", WS_OVERLAPPEDWINDOW, 0, 0, 785, 600,
                           nullptr, nullptr, windowClass.hInstance, nullptr);
}

TEST(TethrinHost, TableMatchesTheRegistration)
{
    EXPECT_TRUE(IsEqualGUID(tethrin::kClassId, kTethrinControl.classId));
    EXPECT_TRUE(IsEqualGUID(tethrin::kEventsId, kTethrinControl.eventsId));
    EXPECT_TRUE(IsEqualGUID(tethrin::kInterfaceId, kTethrinControl.interfaceId));
    EXPECT_STREQ(L"TETHRIN.OCX", kTethrinControl.fileName);
    EXPECT_STREQ(L"Tethrin", kTethrinControl.className);

    CLSID registered{};
    ASSERT_EQ(S_OK, CLSIDFromProgID(kTethrinControl.progId, &registered));
    EXPECT_TRUE(IsEqualGUID(kTethrinControl.classId, registered));
    LPOLESTR progId = nullptr;
    ASSERT_EQ(S_OK, ProgIDFromCLSID(kTethrinControl.classId, &progId));
    EXPECT_STREQ(L"TethrinControl.Tethrin", progId);
    CoTaskMemFree(progId);
}

TEST(TethrinHost, ClampsTheWindowToTheStoredLimitsWhileEnabled)
{
    TethrinHost host;
    ASSERT_EQ(S_OK, host.Create());
    const HWND window = NewWindow();
    ASSERT_NE(nullptr, window);
    const LONG own = GetWindowLongW(window, GWL_WNDPROC);

    ASSERT_EQ(S_OK, host.SetFormhwnd(window));
    ASSERT_EQ(S_OK, host.SetEnabled(true));
    EXPECT_NE(own, GetWindowLongW(window, GWL_WNDPROC));

    MINMAXINFO info{};
    info.ptMaxSize = {1, 2};
    EXPECT_EQ(1, SendMessageW(window, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info)));
    EXPECT_EQ(490, info.ptMinTrackSize.x);
    EXPECT_EQ(490, info.ptMinTrackSize.y);
    EXPECT_EQ(1600, info.ptMaxTrackSize.x);
    EXPECT_EQ(1200, info.ptMaxTrackSize.y);
    EXPECT_EQ(1, info.ptMaxSize.x);
    EXPECT_EQ(2, info.ptMaxSize.y);

    // The window system's own sizing goes through the limits.
    ASSERT_TRUE(SetWindowPos(window, nullptr, 0, 0, 300, 2000, SWP_NOZORDER | SWP_NOMOVE));
    RECT rect;
    GetWindowRect(window, &rect);
    EXPECT_EQ(490, rect.right - rect.left);
    EXPECT_EQ(1200, rect.bottom - rect.top);

    ASSERT_EQ(S_OK, host.SetEnabled(false));
    EXPECT_EQ(own, GetWindowLongW(window, GWL_WNDPROC));
    DestroyWindow(window);
}

TEST(TethrinHost, CallsWithoutAControlFailPlainly)
{
    TethrinHost host;
    EXPECT_EQ(E_UNEXPECTED, host.SetFormhwnd(nullptr));
    EXPECT_EQ(E_UNEXPECTED, host.SetEnabled(true));
}

TEST(TethrinHost, StartupErrorSaysWhatIsWrong)
{
    struct Case {
        HRESULT failure;
        const wchar_t* mentions;
    };
    const Case cases[] = {
        {REGDB_E_CLASSNOTREG, L"is not registered"},
        {REGDB_E_CLASSNOTREG, L"regsvr32 tethrin.ocx"},
        {HRESULT_FROM_WIN32(ERROR_MOD_NOT_FOUND), L"could not be created (error 0x8007007E"},
        {E_OUTOFMEMORY, L"TETHRIN.OCX"},
    };
    for (const Case& c : cases) {
        const std::wstring text = TethrinHost::StartupError(c.failure);
        EXPECT_NE(std::wstring::npos, text.find(c.mentions)) << testing::PrintToString(text);
    }
}

} // namespace
