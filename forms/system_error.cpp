#include "forms/system_error.h"

#include "handles/owned.h"

namespace forms {

std::wstring SystemErrorText(DWORD code) {
    handles::Local<wchar_t> buf;
    const DWORD n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                       FORMAT_MESSAGE_IGNORE_INSERTS,
                                   nullptr, code, 0, reinterpret_cast<wchar_t*>(buf.put()), 0, nullptr);
    std::wstring s = n && buf ? std::wstring(buf.get(), n) : std::wstring();
    while (!s.empty() && (s.back() == L'\n' || s.back() == L'\r' || s.back() == L' ')) s.pop_back();
    return s;
}

std::wstring SystemErrorMessage(DWORD code) {
    std::wstring s = SystemErrorText(code);
    return s.empty() ? L"Error " + std::to_wstring(code) + L"." : s;
}

} // namespace forms
