// TethrinMod: the state that all Tethrin controls of a process share, and the
// window procedure hook that clamps one window's tracking size.
#pragma once

#include <windows.h>

namespace TethrinMod {

// Zero when the library is loaded.
extern LONG PrevWndProc;   // the hooked window's own procedure; 0 = not hooked
extern LONG HookedHwnd;    // the window to clamp, as last given through Formhwnd
extern SHORT LimitsEnabled; // as last given through Enabled (true = -1)
extern float LimitMinWidth;
extern float LimitMinHeight;
extern float LimitMaxWidth;
extern float LimitMaxHeight;

// Puts ClampWindowProc in front of HookedHwnd's procedure, when enabled
// (exactly -1) and not hooked yet.
void HookForm();

// Gives the hooked window back its own procedure.
void UnhookForm();

// Answers WM_GETMINMAXINFO from the limits; passes every other message on.
LRESULT CALLBACK ClampWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace TethrinMod
