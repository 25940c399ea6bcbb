#include "TethrinMod.h"

#include "rules/limit_rounding.h"

namespace TethrinMod {

LONG PrevWndProc = 0;
LONG HookedHwnd = 0;
SHORT LimitsEnabled = 0;
float LimitMinWidth = 0;
float LimitMinHeight = 0;
float LimitMaxWidth = 0;
float LimitMaxHeight = 0;

namespace {

constexpr SHORT kTrue = -1;

HWND Hooked()
{
    return reinterpret_cast<HWND>(static_cast<LONG_PTR>(HookedHwnd));
}

void Apply(float limit, LONG& field)
{
    if (const auto pixels = RoundLimit(limit))
        field = *pixels;
}

} // namespace

void HookForm()
{
    if (LimitsEnabled != kTrue || PrevWndProc != 0)
        return;
    // The W functions keep a Unicode window Unicode (an A subclass would turn
    // its text into the ANSI code page) and hook an ANSI window just as well.
    PrevWndProc = static_cast<LONG>(GetWindowLongPtrW(Hooked(), GWLP_WNDPROC));
    SetWindowLongPtrW(Hooked(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ClampWindowProc));
}

void UnhookForm()
{
    if (PrevWndProc == 0)
        return;
    SetWindowLongPtrW(Hooked(), GWLP_WNDPROC, PrevWndProc);
    PrevWndProc = 0;
}

LRESULT CALLBACK ClampWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_GETMINMAXINFO)
        return CallWindowProcW(reinterpret_cast<WNDPROC>(static_cast<LONG_PTR>(PrevWndProc)), window, message, wParam, lParam);

    static_assert(sizeof(MINMAXINFO) == 40, "the size query record is 40 bytes");
    MINMAXINFO info;
    RtlMoveMemory(&info, reinterpret_cast<const void*>(lParam), sizeof info);
    Apply(LimitMinWidth, info.ptMinTrackSize.x);
    Apply(LimitMinHeight, info.ptMinTrackSize.y);
    Apply(LimitMaxWidth, info.ptMaxTrackSize.x);
    Apply(LimitMaxHeight, info.ptMaxTrackSize.y);
    RtlMoveMemory(reinterpret_cast<void*>(lParam), &info, sizeof info);
    return 1;
}

} // namespace TethrinMod
