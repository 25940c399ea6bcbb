#include "forms/system_library.h"

namespace forms {

FARPROC SystemLibraryEntry(const wchar_t* library, const char* name, DWORD& failure) {
    HMODULE module = GetModuleHandleW(library);
    if (!module) module = LoadLibraryExW(library, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    const FARPROC entry = module ? GetProcAddress(module, name) : nullptr;
    failure = entry ? 0 : GetLastError();
    return entry;
}

} // namespace forms
