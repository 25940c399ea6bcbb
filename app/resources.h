#pragma once
// The pictures embedded in the program, by resource name.
#include "forms/picture.h"

// A picture embedded as RCDATA; loaded once, then shared.
forms::Picture LoadAsset(const wchar_t* name);

// The status line's text at start.
inline const wchar_t kCreditNotice[] = L"Grimplan \u00A9 2026 by Mara Velden and Jonas Holt";
