// DllRegisterServer and DllUnregisterServer, run against a private copy of
// HKEY_CLASSES_ROOT so that the prefix's own registration stays untouched.
#include "classes_root.h"
#include "handles/owned.h"
#include "ocx.h"
#include "tethrin_ids.h"

#include <gtest/gtest.h>

#include <olectl.h>

#include <optional>
#include <string>

namespace tethrin::test {
namespace {

std::wstring Text(const GUID& guid)
{
    wchar_t text[39];
    StringFromGUID2(guid, text, 39);
    return text;
}

class Registration : public PrivateClassesRoot {
protected:
    Registration() : PrivateClassesRoot(L"Software\\GrimplanTests\\TethrinClasses") {}

    // The default value (null name) or a named value of a key under the
    // private classes root; nothing when the key or value is missing.
    std::optional<std::wstring> Value(const std::wstring& key, const wchar_t* name = nullptr)
    {
        wchar_t data[1024];
        DWORD bytes = sizeof data;
        if (RegGetValueW(classes, key.c_str(), name, RRF_RT_REG_SZ, nullptr, data, &bytes) != ERROR_SUCCESS)
            return std::nullopt;
        return std::wstring(data);
    }
    bool KeyExists(const std::wstring& key)
    {
        handles::Key opened;
        return RegOpenKeyExW(classes, key.c_str(), 0, KEY_READ, opened.put()) == ERROR_SUCCESS;
    }
    DWORD SubkeyCount(const std::wstring& key)
    {
        handles::Key opened;
        DWORD count = 0;
        if (RegOpenKeyExW(classes, key.c_str(), 0, KEY_READ, opened.put()) == ERROR_SUCCESS)
            RegQueryInfoKeyW(opened.get(), nullptr, nullptr, nullptr, &count, nullptr, nullptr, nullptr, nullptr,
                             nullptr, nullptr, nullptr);
        return count;
    }

    const std::wstring clsid = L"CLSID\\" + Text(kClassId);
};

TEST_F(Registration, RegistersTheControlOnceAndRemovesItAgain)
{
    const Ocx& ocx = TheOcx();
    ASSERT_EQ(S_OK, ocx.DllRegisterServer());
    ASSERT_EQ(S_OK, ocx.DllRegisterServer());

    struct Expected {
        std::wstring key;
        const wchar_t* name;
        std::wstring value;
    };
    const Expected entries[] = {
        {clsid + L"\\InprocServer32", nullptr, ocx.path},
        {clsid + L"\\InprocServer32", L"ThreadingModel", L"Apartment"},
        {clsid + L"\\ProgID", nullptr, L"TethrinControl.Tethrin"},
        {clsid + L"\\MiscStatus", nullptr, L"148881"},
        {clsid + L"\\MiscStatus\\1", nullptr, L"148881"},
        {clsid + L"\\ToolboxBitmap32", nullptr, ocx.path + L", 30000"},
        {clsid + L"\\TypeLib", nullptr, Text(kLibraryId)},
        {clsid + L"\\Version", nullptr, L"3.0"},
        {L"TethrinControl.Tethrin\\CLSID", nullptr, Text(kClassId)},
    };
    for (const Expected& e : entries) {
        SCOPED_TRACE(testing::PrintToString(e.key));
        EXPECT_EQ(e.value, Value(e.key, e.name).value_or(L"<missing>"));
    }
    EXPECT_TRUE(KeyExists(clsid + L"\\Control"));
    EXPECT_EQ(7u, SubkeyCount(clsid)) << "one registration: exactly its own subkeys";

    // The type library, with both interfaces.
    handles::Bstr path;
    ASSERT_EQ(S_OK, QueryPathOfRegTypeLib(kLibraryId, 3, 0, 0x0409, path.put()));
    EXPECT_EQ(0, lstrcmpiW(ocx.path.c_str(), path.get())) << path.get();
    EXPECT_EQ(Text(kLibraryId), Value(L"Interface\\" + Text(kInterfaceId) + L"\\TypeLib").value_or(L""));
    EXPECT_EQ(Text(kLibraryId), Value(L"Interface\\" + Text(kEventsId) + L"\\TypeLib").value_or(L""));

    ASSERT_EQ(S_OK, ocx.DllUnregisterServer());
    EXPECT_FALSE(KeyExists(clsid));
    EXPECT_FALSE(KeyExists(L"TethrinControl.Tethrin"));
    EXPECT_FALSE(KeyExists(L"TypeLib\\" + Text(kLibraryId)));
    EXPECT_FALSE(KeyExists(L"Interface\\" + Text(kInterfaceId)));
    EXPECT_FALSE(KeyExists(L"Interface\\" + Text(kEventsId)));
    EXPECT_NE(S_OK, QueryPathOfRegTypeLib(kLibraryId, 3, 0, 0x0409, path.put()));

    // Nothing left to remove is no failure.
    EXPECT_EQ(S_OK, ocx.DllUnregisterServer());
}

TEST_F(Registration, RegisteringReplacesWhateverAnOlderRegistrationLeft)
{
    const Ocx& ocx = TheOcx();
    handles::Key stale;
    ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExW(classes, (clsid + L"\\InprocServer32").c_str(), 0, nullptr, 0,
                                             KEY_ALL_ACCESS, nullptr, stale.put(), nullptr));
    const wchar_t old[] = L"C:\\old\\tethrin.ocx";
    RegSetValueExW(stale.get(), nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(old), sizeof old);
    RegSetValueExW(stale.get(), L"ThreadingModel", 0, REG_SZ, reinterpret_cast<const BYTE*>(L"Both"), 10);
    ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExW(classes, (clsid + L"\\Insertable").c_str(), 0, nullptr, 0,
                                             KEY_ALL_ACCESS, nullptr, stale.put(), nullptr));
    stale.reset();

    ASSERT_EQ(S_OK, ocx.DllRegisterServer());
    EXPECT_EQ(ocx.path, Value(clsid + L"\\InprocServer32").value_or(L""));
    EXPECT_EQ(L"Apartment", Value(clsid + L"\\InprocServer32", L"ThreadingModel").value_or(L""));
    EXPECT_FALSE(KeyExists(clsid + L"\\Insertable"));
    EXPECT_EQ(7u, SubkeyCount(clsid));
    ASSERT_EQ(S_OK, ocx.DllUnregisterServer());
}

} // namespace
} // namespace tethrin::test
