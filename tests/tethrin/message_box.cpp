#include "message_box.h"

namespace tethrin::test {

namespace {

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

} // namespace

BoxAnswerer::BoxAnswerer() : thread_(GetCurrentThreadId())
{
    helper_ = CreateThread(nullptr, 0, &Watch, this, 0, nullptr);
}

BoxAnswerer::~BoxAnswerer()
{
    Finish();
}

const SeenBox& BoxAnswerer::Finish()
{
    done_ = true;
    if (helper_) {
        WaitForSingleObject(helper_, INFINITE);
        CloseHandle(helper_);
        helper_ = nullptr;
    }
    return seen_;
}

DWORD WINAPI BoxAnswerer::Watch(void* self)
{
    auto& answerer = *static_cast<BoxAnswerer*>(self);
    for (int tries = 0; tries < 500 && !answerer.seen_.found; ++tries) {
        // Read before looking, so that a box shown just before Finish is still seen.
        const bool last = answerer.done_;
        EnumThreadWindows(answerer.thread_, LookAtWindow, reinterpret_cast<LPARAM>(&answerer.seen_));
        if (answerer.seen_.found || last)
            break;
        Sleep(10);
    }
    return 0;
}

} // namespace tethrin::test
