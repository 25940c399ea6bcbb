// The four stored limits, loaded from and saved to a host's property bag.
#include "ocx.h"
#include "tethrin_ids.h"

#include <gtest/gtest.h>

#include <ocidl.h>

#include <map>
#include <string>
#include <vector>

namespace tethrin::test {
namespace {

// A host's store of named values that records the order of reads and writes.
class RecordingBag final : public IPropertyBag {
public:
    std::map<std::wstring, VARIANT> values;
    std::vector<std::wstring> reads, writes;

    ~RecordingBag()
    {
        for (auto& entry : values)
            VariantClear(&entry.second);
    }
    void Set(const wchar_t* name, VARIANT value) { values[name] = value; }

    STDMETHODIMP QueryInterface(REFIID riid, void** object) override
    {
        if (riid == IID_IUnknown || riid == IID_IPropertyBag) {
            *object = static_cast<IPropertyBag*>(this);
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return 2; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }
    STDMETHODIMP Read(LPCOLESTR name, VARIANT* value, IErrorLog*) override
    {
        reads.push_back(name);
        const auto found = values.find(name);
        if (found == values.end())
            return E_INVALIDARG;
        return VariantCopy(value, &found->second); // as stored, whatever was asked
    }
    STDMETHODIMP Write(LPCOLESTR name, VARIANT* value) override
    {
        writes.push_back(name);
        VARIANT copy;
        VariantInit(&copy);
        VariantCopy(&copy, value);
        VariantClear(&values[name]);
        values[name] = copy;
        return S_OK;
    }
};

const std::vector<std::wstring> kOrder = {L"MinWidth", L"MinHeight", L"MaxWidth", L"MaxHeight"};
const DISPID kLimits[] = {kDispMinWidth, kDispMinHeight, kDispMaxWidth, kDispMaxHeight};

class Persist : public ControlTest {
protected:
    void SetUp() override
    {
        ControlTest::SetUp();
        ASSERT_EQ(S_OK, control.As(&persist));
    }
    float Limit(DISPID id)
    {
        VARIANT value;
        EXPECT_EQ(S_OK, Get(control.get(), id, &value));
        return value.fltVal;
    }
    ComPtr<IPersistPropertyBag> persist;
};

TEST_F(Persist, SaveThenLoadRoundTripsTheFourLimits)
{
    const float limits[] = {490.5f, 490, 1600, -1};
    for (int i = 0; i < 4; ++i)
        ASSERT_EQ(S_OK, Put(control.get(), kLimits[i], Single(limits[i])));

    RecordingBag bag;
    ASSERT_EQ(S_OK, persist->Save(&bag, TRUE, FALSE));
    EXPECT_EQ(kOrder, bag.writes);
    ASSERT_EQ(4u, bag.values.size()) << "only the four limits are stored";
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(VT_R4, bag.values[kOrder[i]].vt);
        EXPECT_EQ(limits[i], bag.values[kOrder[i]].fltVal);
    }

    ResetState(control.get());
    ASSERT_EQ(S_OK, persist->Load(&bag, nullptr));
    EXPECT_EQ(kOrder, bag.reads);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(limits[i], Limit(kLimits[i]));
}

TEST_F(Persist, StoredValuesAreConvertedToSinglePrecision)
{
    RecordingBag bag;
    VARIANT i2;
    i2.vt = VT_I2;
    i2.iVal = 490;
    VARIANT r8;
    r8.vt = VT_R8;
    r8.dblVal = 1599.75;
    VARIANT text;
    text.vt = VT_BSTR;
    text.bstrVal = SysAllocString(L"1200");
    bag.Set(L"MinWidth", i2);
    bag.Set(L"MinHeight", Single(490));
    bag.Set(L"MaxWidth", r8);
    bag.Set(L"MaxHeight", text);
    ASSERT_EQ(S_OK, persist->Load(&bag, nullptr));
    EXPECT_EQ(490.0f, Limit(kDispMinWidth));
    EXPECT_EQ(490.0f, Limit(kDispMinHeight));
    EXPECT_EQ(1599.75f, Limit(kDispMaxWidth));
    EXPECT_EQ(1200.0f, Limit(kDispMaxHeight));
}

TEST_F(Persist, MissingOrUnconvertibleEntriesLeaveTheirLimit)
{
    for (int i = 0; i < 4; ++i)
        ASSERT_EQ(S_OK, Put(control.get(), kLimits[i], Single(7)));
    RecordingBag bag;
    VARIANT text;
    text.vt = VT_BSTR;
    text.bstrVal = SysAllocString(L"wide");
    VARIANT huge;
    huge.vt = VT_R8;
    huge.dblVal = 1e300;
    bag.Set(L"MinHeight", text);
    bag.Set(L"MaxWidth", huge);
    bag.Set(L"MaxHeight", Single(1200));

    EXPECT_EQ(S_OK, persist->Load(&bag, nullptr));
    EXPECT_EQ(kOrder, bag.reads) << "a failed entry stopped the reading";
    EXPECT_EQ(7.0f, Limit(kDispMinWidth));
    EXPECT_EQ(7.0f, Limit(kDispMinHeight));
    EXPECT_EQ(7.0f, Limit(kDispMaxWidth));
    EXPECT_EQ(1200.0f, Limit(kDispMaxHeight));
}

TEST_F(Persist, InitNewKeepsTheSharedState)
{
    ASSERT_EQ(S_OK, Put(control.get(), kDispMinWidth, Single(490)));
    ASSERT_EQ(S_OK, persist->InitNew());
    EXPECT_EQ(490.0f, Limit(kDispMinWidth));
    CLSID clsid{};
    ASSERT_EQ(S_OK, persist->GetClassID(&clsid));
    EXPECT_TRUE(IsEqualGUID(kClassId, clsid));
}

} // namespace
} // namespace tethrin::test
