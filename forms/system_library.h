#pragma once
// Functions of system libraries that the program does not link, for what
// start-up does not need.
#include <windows.h>

namespace forms {

// A function of a system library, the library loaded on first use from the
// system folder only (never from the program's or the current folder) and
// kept for the life of the program. Null when the library or the function is
// missing, with the system's error code in `failure`.
FARPROC SystemLibraryEntry(const wchar_t* library, const char* name, DWORD& failure);

template <class Function>
Function* SystemLibraryFunction(const wchar_t* library, const char* name, DWORD& failure) {
    return reinterpret_cast<Function*>(reinterpret_cast<void*>(SystemLibraryEntry(library, name, failure)));
}

} // namespace forms
