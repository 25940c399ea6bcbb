// Self-registration: the class as an ActiveX control, its ProgID and its
// type library, written by DllRegisterServer and removed by DllUnregisterServer.
#include "server.h"
#include "tethrin_ids.h"

#include "com/guarded.h"
#include "handles/com_ptr.h"
#include "handles/owned.h"

#include <olectl.h>

#include <string>

using namespace tethrin;

namespace {

constexpr wchar_t kThreadingModel[] = L"Apartment";
constexpr wchar_t kToolboxBitmap[] = L"30000";
constexpr wchar_t kLibraryVersion[] = L"3.0";

std::wstring Text(const GUID& guid)
{
    wchar_t text[39];
    StringFromGUID2(guid, text, 39);
    return text;
}

std::wstring ClassKey()
{
    return L"CLSID\\" + Text(kClassId);
}

// A key under HKEY_CLASSES_ROOT and one value in it; a null name is the
// key's default value, a null value creates the key only.
struct Entry {
    std::wstring key;
    const wchar_t* name;
    std::wstring value;
    bool hasValue = true;
};

bool Write(const Entry& entry)
{
    handles::Key key;
    if (RegCreateKeyExW(HKEY_CLASSES_ROOT, entry.key.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                        KEY_SET_VALUE, nullptr, key.put(), nullptr) != ERROR_SUCCESS)
        return false;
    LSTATUS status = ERROR_SUCCESS;
    if (entry.hasValue) {
        const DWORD bytes = static_cast<DWORD>((entry.value.size() + 1) * sizeof(wchar_t));
        status = RegSetValueExW(key.get(), entry.name, 0, REG_SZ,
                                reinterpret_cast<const BYTE*>(entry.value.c_str()), bytes);
    }
    return status == ERROR_SUCCESS;
}

bool DeleteTree(const wchar_t* key)
{
    const LSTATUS status = RegDeleteTreeW(HKEY_CLASSES_ROOT, key);
    return status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND;
}

// Allocates nothing, so that it cannot stop halfway for want of memory.
bool DeleteClassKeys(const std::wstring& classKey)
{
    const bool classGone = DeleteTree(classKey.c_str());
    const bool progIdGone = DeleteTree(kProgId);
    return classGone && progIdGone;
}

bool TypeLibRegistered()
{
    handles::Bstr path;
    const HRESULT hr = QueryPathOfRegTypeLib(kLibraryId, kLibraryMajor, kLibraryMinor, kLibraryLocale, path.put());
    return SUCCEEDED(hr);
}

} // namespace

namespace {

HRESULT RegisterServer()
{
    std::wstring path = server::ModulePath();
    if (path.empty())
        return SELFREG_E_CLASS;

    // Everything that allocates comes before the first change to the
    // registry, so that running out of memory leaves it as it was.
    const std::wstring clsid = ClassKey();
    const Entry entries[] = {
        {clsid, nullptr, kClassName},
        {clsid + L"\\InprocServer32", nullptr, path},
        {clsid + L"\\InprocServer32", L"ThreadingModel", kThreadingModel},
        {clsid + L"\\ProgID", nullptr, kProgId},
        {clsid + L"\\Control", nullptr, {}, false},
        {clsid + L"\\MiscStatus", nullptr, std::to_wstring(kMiscStatus)},
        {clsid + L"\\MiscStatus\\1", nullptr, std::to_wstring(kMiscStatus)},
        {clsid + L"\\ToolboxBitmap32", nullptr, path + L", " + kToolboxBitmap},
        {clsid + L"\\TypeLib", nullptr, Text(kLibraryId)},
        {clsid + L"\\Version", nullptr, kLibraryVersion},
        {kProgId, nullptr, kClassName},
        {std::wstring(kProgId) + L"\\CLSID", nullptr, Text(kClassId)},
    };
    handles::ComPtr<ITypeLib> library;
    if (FAILED(server::LoadOwnTypeLib(library.put())))
        return SELFREG_E_TYPELIB;

    // Start from nothing, so that registering again leaves one registration.
    if (!DeleteClassKeys(clsid))
        return SELFREG_E_CLASS;
    for (const Entry& entry : entries)
        if (!Write(entry)) {
            DeleteClassKeys(clsid);
            return SELFREG_E_CLASS;
        }

    if (FAILED(RegisterTypeLib(library.get(), path.data(), nullptr))) {
        DeleteClassKeys(clsid);
        return SELFREG_E_TYPELIB;
    }
    return S_OK;
}

HRESULT UnregisterServer()
{
    const bool classGone = DeleteClassKeys(ClassKey());
    bool libraryGone = true;
    if (TypeLibRegistered())
        libraryGone = SUCCEEDED(UnRegisterTypeLib(kLibraryId, kLibraryMajor, kLibraryMinor, kLibraryLocale, SYS_WIN32));
    if (!classGone)
        return SELFREG_E_CLASS;
    return libraryGone ? S_OK : SELFREG_E_TYPELIB;
}

} // namespace

STDAPI DllRegisterServer()
{
    return com::Guarded(RegisterServer);
}

STDAPI DllUnregisterServer()
{
    return com::Guarded(UnregisterServer);
}
