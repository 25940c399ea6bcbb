// About: a message box with only an OK button, answered here by a helper thread.
#include "ocx.h"
#include "tethrin_ids.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace tethrin::test {
namespace {

struct SeenBox {
    bool found = false;
    std::wstring title, text;
    int buttons = 0;
    std::wstring button;
};

BOOL CALLBACK LookAtChild(HWND child, LPARAM param)
{
    auto& seen = *reinterpret_cast<SeenBox*>(param);
    wchar_t className[32] = {};
    wchar_t text[256] = {};
    GetClassNameW(child, className, 32);
    GetWindowTextW(child, text, 256);
    if (lstrcmpiW(className, L"Button") == 0 && IsWindowVisible(child)) {
        ++seen.buttons;
        seen.button = text;
    } else if (lstrcmpiW(className, L"Static") == 0 && wcslen(text) > seen.text.size()) {
        seen.text = text;
    }
    return TRUE;
}

// A visible dialog window of the thread is the box: note it and press OK.
BOOL CALLBACK LookAtWindow(HWND window, LPARAM param)
{
    wchar_t className[32] = {};
    GetClassNameW(window, className, 32);
    if (lstrcmpW(className, L"#32770") != 0 || !IsWindowVisible(window))
        return TRUE;
    auto& seen = *reinterpret_cast<SeenBox*>(param);
    wchar_t title[128] = {};
    GetWindowTextW(window, title, 128);
    seen.title = title;
    EnumChildWindows(window, LookAtChild, param);
    seen.found = true;
    PostMessageW(window, WM_COMMAND, IDOK, 0);
    return FALSE;
}

// Waits for the box, notes what it shows and presses its button.
SeenBox AnswerBox(DWORD thread)
{
    SeenBox seen;
    for (int tries = 0; tries < 500 && !seen.found; ++tries) {
        EnumThreadWindows(thread, LookAtWindow, reinterpret_cast<LPARAM>(&seen));
        if (!seen.found)
            Sleep(10);
    }
    return seen;
}

TEST(About, ShowsTheMakersMessageWithOnlyOk)
{
    ComPtr<IDispatch> control = NewControl();
    ASSERT_TRUE(control);
    SeenBox seen;
    std::thread answer([&seen, thread = GetCurrentThreadId()] { seen = AnswerBox(thread); });

    DISPPARAMS none{};
    const HRESULT hr = control->Invoke(kDispAbout, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &none,
                                       nullptr, nullptr, nullptr);
    answer.join();
    EXPECT_EQ(S_OK, hr);
    ASSERT_TRUE(seen.found) << "no message box appeared";
    EXPECT_EQ(L"TethrinControl", seen.title);
    EXPECT_EQ(L"Form Tethrin Control\r\nFor more demos, visit https://tethrin.example.org/demos", seen.text);
    EXPECT_EQ(1, seen.buttons);
    EXPECT_EQ(L"OK", seen.button);
}

} // namespace
} // namespace tethrin::test
