#pragma once
// A file's bytes read and written as they are, and wide text narrowed for the
// messages of failed checks: the helpers every test program shares.
#include "handles/owned.h"

#include <gtest/gtest.h>

#include <string>

// Wide text as ASCII for a failure message; other characters show as '?'.
inline std::string Narrow(const std::wstring& s) {
    std::string out;
    for (wchar_t c : s) out.push_back(c < 128 ? char(c) : '?');
    return out;
}

// The bytes of a file, empty when it cannot be read.
inline std::string ReadBytes(const std::wstring& path) {
    handles::File f(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    LARGE_INTEGER size = {};
    if (!f || !GetFileSizeEx(f.get(), &size)) return {};
    std::string s(size_t(size.QuadPart), '\0');
    DWORD got = 0;
    if (!s.empty() && !ReadFile(f.get(), &s[0], DWORD(s.size()), &got, nullptr)) got = 0;
    s.resize(got);
    return s;
}

// Writes bytes to a file as they are; fails the test when it cannot.
inline void WriteBytes(const std::wstring& path, const std::string& bytes) {
    handles::File f(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_TRUE(f) << Narrow(path);
    DWORD written = 0;
    ASSERT_TRUE(WriteFile(f.get(), bytes.data(), DWORD(bytes.size()), &written, nullptr)) << Narrow(path);
    ASSERT_EQ(written, bytes.size()) << Narrow(path);
}
