// The resources of tethrin.ocx besides its type library: the toolbox picture
// and the version block that marks the library as self-registering.
#include "ocx.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tethrin::test {
namespace {

TEST(Resources, TypeLibraryAndToolboxBitmap)
{
    const HMODULE module = TheOcx().module;
    ASSERT_NE(nullptr, module);
    EXPECT_NE(nullptr, FindResourceW(module, MAKEINTRESOURCEW(1), L"TYPELIB"));

    const HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(30000), MAKEINTRESOURCEW(2)); // RT_BITMAP
    ASSERT_NE(nullptr, found);
    const auto* header = static_cast<const BITMAPINFOHEADER*>(LockResource(LoadResource(module, found)));
    ASSERT_NE(nullptr, header);
    EXPECT_EQ(16, header->biWidth);
    EXPECT_EQ(15, header->biHeight);
    EXPECT_EQ(4, header->biBitCount);
}

TEST(Resources, VersionBlock)
{
    const std::wstring& path = TheOcx().path;
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
    ASSERT_GT(size, 0u);
    std::vector<BYTE> block(size);
    ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, size, block.data()));

    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    EXPECT_EQ(MAKELONG(0, 1), fixed->dwFileVersionMS);
    EXPECT_EQ(0u, fixed->dwFileVersionLS);
    EXPECT_EQ(MAKELONG(0, 1), fixed->dwProductVersionMS);
    EXPECT_EQ(0u, fixed->dwProductVersionLS);
    EXPECT_EQ(static_cast<DWORD>(VFT_DLL), fixed->dwFileType);

    WORD* translation = nullptr;
    ASSERT_TRUE(VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation),
                               &length));
    ASSERT_EQ(4u, length);
    EXPECT_EQ(0x0409, translation[0]);
    EXPECT_EQ(0x04B0, translation[1]);

    struct Entry {
        const wchar_t* name;
        const wchar_t* value;
    };
    const Entry entries[] = {
        {L"ProductName", L"TethrinControl"}, {L"InternalName", L"tethrin"},
        {L"OriginalFilename", L"tethrin.ocx"}, {L"FileVersion", L"1.00"},
        {L"ProductVersion", L"1.00"},        {L"OLESelfRegister", L""},
    };
    for (const Entry& e : entries) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(e.name)));
        wchar_t* value = nullptr;
        const std::wstring key = std::wstring(L"\\StringFileInfo\\040904B0\\") + e.name;
        ASSERT_TRUE(VerQueryValueW(block.data(), key.c_str(), reinterpret_cast<void**>(&value), &length));
        EXPECT_EQ(std::wstring(e.value), std::wstring(value, length ? length - 1 : 0));
    }
}

} // namespace
} // namespace tethrin::test
