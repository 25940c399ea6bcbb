// Running out of memory inside Advise, About and DllRegisterServer: this
// program carries the library's code itself, fails each allocation of a call
// in turn, and checks that every such call says E_OUTOFMEMORY and changes
// nothing, until the call goes through.
#include "classes_root.h"
#include "failing_allocation.h"
#include "handles/com_ptr.h"
#include "handles/owned.h"
#include "message_box.h"
#include "notice_sink.h"
#include "tethrin_ids.h"

#include <gtest/gtest.h>

#include <olectl.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace tethrin::test {
namespace {

using handles::ComPtr;

// Runs `call` with its first, second, ... allocation failed, `afterFailure`
// checking each such run, until a run fails none. Returns how many runs
// failed; the run that went through must give S_OK.
unsigned FailEachAllocation(const std::function<HRESULT()>& call, const std::function<void()>& afterFailure)
{
    for (unsigned nth = 1; nth <= 1000; ++nth) {
        HRESULT hr = S_OK;
        bool failed = false;
        {
            FailingAllocation failing(nth);
            hr = call();
            failed = failing.Failed();
        }
        if (!failed) {
            EXPECT_EQ(S_OK, hr) << "with no allocation failed";
            return nth - 1;
        }
        SCOPED_TRACE("allocation " + std::to_string(nth) + " failed");
        EXPECT_EQ(E_OUTOFMEMORY, hr);
        afterFailure();
        if (testing::Test::HasFatalFailure())
            return nth;
    }
    ADD_FAILURE() << "the call never went through";
    return 0;
}

ComPtr<IDispatch> NewControl()
{
    ComPtr<IClassFactory> factory;
    ComPtr<IDispatch> control;
    EXPECT_EQ(S_OK, DllGetClassObject(kClassId, IID_IClassFactory, factory.put_void()));
    if (factory) {
        EXPECT_EQ(S_OK, factory->CreateInstance(nullptr, IID_IDispatch, control.put_void()));
    }
    return control;
}

TEST(OutOfMemory, AdviseKeepsNoSinkAndGivesNoCookie)
{
    for (const int connectedBefore : {0, 1, 2}) {
        SCOPED_TRACE(std::to_string(connectedBefore) + " sinks connected before");
        ComPtr<IDispatch> control = NewControl();
        ASSERT_TRUE(control);
        ComPtr<_Tethrin> tethrin;
        ASSERT_EQ(S_OK, control.As(&tethrin));
        ComPtr<IConnectionPointContainer> container;
        ASSERT_EQ(S_OK, control.As(&container));
        ComPtr<IConnectionPoint> point;
        ASSERT_EQ(S_OK, container->FindConnectionPoint(IID_IPropertyNotifySink, point.put()));
        std::vector<NoticeSink> earlier(connectedBefore);
        std::vector<DWORD> cookies;
        for (NoticeSink& sink : earlier) {
            DWORD cookie = 0;
            ASSERT_EQ(S_OK, point->Advise(&sink, &cookie));
            cookies.push_back(cookie);
        }

        // A changed limit tells exactly the sinks that are connected.
        const auto notify = [&] { ASSERT_EQ(S_OK, tethrin->put_MinWidth(1)); };
        NoticeSink sink;
        DWORD cookie = 0;
        size_t notices = 0;
        const unsigned failures = FailEachAllocation(
            [&] { return point->Advise(&sink, &cookie); },
            [&] {
                EXPECT_EQ(0u, cookie);
                EXPECT_EQ(1u, sink.references) << "a sink refused for want of memory is kept";
                notify();
                ++notices;
                EXPECT_EQ(0u, sink.changed.size()) << "a sink refused for want of memory is told";
                for (const NoticeSink& before : earlier)
                    EXPECT_EQ(notices, before.changed.size()) << "a sink connected before is lost";
            });
        EXPECT_LT(0u, failures);
        EXPECT_NE(0u, cookie);
        notify();
        EXPECT_EQ(1u, sink.changed.size());

        ASSERT_EQ(S_OK, point->Unadvise(cookie));
        for (const DWORD before : cookies)
            ASSERT_EQ(S_OK, point->Unadvise(before));
        EXPECT_EQ(1u, sink.references);
        for (const NoticeSink& before : earlier)
            EXPECT_EQ(1u, before.references);
        ASSERT_EQ(S_OK, tethrin->put_MinWidth(0));
    }
}

TEST(OutOfMemory, AboutShowsNoBox)
{
    ComPtr<IDispatch> control = NewControl();
    ASSERT_TRUE(control);
    ComPtr<_Tethrin> tethrin;
    ASSERT_EQ(S_OK, control.As(&tethrin));
    bool shown = false;
    const auto about = [&] {
        BoxAnswerer answerer;
        const HRESULT hr = tethrin->About();
        shown = answerer.Finish().found;
        return hr;
    };
    EXPECT_LT(0u, FailEachAllocation(about, [&] { EXPECT_FALSE(shown) << "a box appeared"; }));
    EXPECT_TRUE(shown) << "no box appeared once memory sufficed";
}

// Every key and value under a registry key, one line each.
void Dump(HKEY key, const std::wstring& path, std::vector<std::wstring>& lines)
{
    DWORD keys = 0, longestKey = 0, values = 0, longestName = 0, largestData = 0;
    if (RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, &keys, &longestKey, nullptr, &values, &longestName,
                         &largestData, nullptr, nullptr) != ERROR_SUCCESS) {
        ADD_FAILURE() << "cannot read the key";
        return;
    }
    lines.push_back(path + L"\\");
    std::vector<wchar_t> name(longestName + 1);
    std::vector<BYTE> data(largestData + 2);
    for (DWORD i = 0; i < values; ++i) {
        DWORD nameLength = static_cast<DWORD>(name.size());
        DWORD type = 0;
        DWORD bytes = static_cast<DWORD>(data.size());
        ASSERT_EQ(ERROR_SUCCESS, RegEnumValueW(key, i, name.data(), &nameLength, nullptr, &type, data.data(), &bytes));
        std::wstring line = path + L" [" + std::wstring(name.data(), nameLength) + L"] " + std::to_wstring(type) + L":";
        if (type == REG_SZ || type == REG_EXPAND_SZ)
            line.append(reinterpret_cast<const wchar_t*>(data.data()), bytes / sizeof(wchar_t));
        else
            for (DWORD b = 0; b < bytes; ++b) {
                line += L"0123456789abcdef"[data[b] >> 4];
                line += L"0123456789abcdef"[data[b] & 15];
            }
        lines.push_back(line);
    }
    std::vector<wchar_t> subkey(longestKey + 1);
    for (DWORD i = 0; i < keys; ++i) {
        DWORD length = static_cast<DWORD>(subkey.size());
        ASSERT_EQ(ERROR_SUCCESS, RegEnumKeyExW(key, i, subkey.data(), &length, nullptr, nullptr, nullptr, nullptr));
        handles::Key child;
        ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyExW(key, subkey.data(), 0, KEY_READ, child.put()));
        Dump(child.get(), path + L"\\" + std::wstring(subkey.data(), length), lines);
    }
}

// DllRegisterServer against a private copy of HKEY_CLASSES_ROOT.
class OutOfMemoryRegistering : public PrivateClassesRoot {
protected:
    OutOfMemoryRegistering() : PrivateClassesRoot(L"Software\\GrimplanTests\\TethrinClassesOutOfMemory") {}

    // The private classes root, one line per key and per value, sorted.
    std::vector<std::wstring> Registry()
    {
        std::vector<std::wstring> lines;
        Dump(classes, L"", lines);
        std::sort(lines.begin(), lines.end());
        return lines;
    }
    // What the registry has lost ("-") and gained ("+") since `before`.
    std::vector<std::wstring> Changes(const std::vector<std::wstring>& before)
    {
        const std::vector<std::wstring> now = Registry();
        std::vector<std::wstring> lost, gained, changes;
        std::set_difference(before.begin(), before.end(), now.begin(), now.end(), std::back_inserter(lost));
        std::set_difference(now.begin(), now.end(), before.begin(), before.end(), std::back_inserter(gained));
        for (const std::wstring& line : lost)
            changes.push_back(L"- " + line);
        for (const std::wstring& line : gained)
            changes.push_back(L"+ " + line);
        return changes;
    }
    void SetValue(const std::wstring& key, const wchar_t* name, const std::wstring& value)
    {
        handles::Key opened;
        ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExW(classes, key.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                                                 opened.put(), nullptr));
        if (name || !value.empty())
            RegSetValueExW(opened.get(), name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                           static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
    }
    const std::vector<std::wstring> kNoChange;
};

TEST_F(OutOfMemoryRegistering, LeavesTheRegistryAsItWas)
{
    wchar_t guid[39];
    StringFromGUID2(kClassId, guid, 39);
    const std::wstring clsid = std::wstring(L"CLSID\\") + guid;
    struct Case {
        const char* before;
        std::function<void()> prepare;
    };
    const Case cases[] = {
        {"nothing registered", [] {}},
        {"an older registration",
         [&] {
             ASSERT_EQ(S_OK, DllRegisterServer());
             SetValue(clsid + L"\\InprocServer32", nullptr, L"C:\\old\\tethrin.ocx");
             SetValue(clsid + L"\\InprocServer32", L"ThreadingModel", L"Both");
             SetValue(clsid + L"\\Insertable", nullptr, L"");
             SetValue(L"TethrinControl.Tethrin", nullptr, L"Tethrin 0.9");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        ASSERT_EQ(ERROR_SUCCESS, RegDeleteTreeW(classes, nullptr));
        c.prepare();
        const std::vector<std::wstring> before = Registry();
        EXPECT_LT(0u, FailEachAllocation(DllRegisterServer, [&] { EXPECT_EQ(kNoChange, Changes(before)); }));
        EXPECT_NE(kNoChange, Changes(before)) << "registering changed nothing";
        EXPECT_EQ(S_OK, DllUnregisterServer());
    }
}

} // namespace
} // namespace tethrin::test
