#pragma once
// The system's own words for an error code.
#include <windows.h>

#include <string>

namespace forms {

// The system's text for a Win32 error code or an HRESULT, without its
// trailing line break; empty when the system has none.
std::wstring SystemErrorText(DWORD code);
// The same, or "Error <code>." when the system has no text for it.
std::wstring SystemErrorMessage(DWORD code);

} // namespace forms
