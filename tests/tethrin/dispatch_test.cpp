// _Tethrin through IDispatch, as late-bound hosts use it: by dispatch
// identifier and by name, and the property-changed notice.
#include "notice_sink.h"
#include "ocx.h"
#include "tethrin_ids.h"

#include <gtest/gtest.h>

#include <ocidl.h>
#include <olectl.h>

#include <vector>

namespace tethrin::test {
namespace {

using Dispatch = ControlTest;

TEST_F(Dispatch, EveryPropertyReadsBackWhatWasWritten)
{
    TestWindow window; // a real handle, so that Formhwnd holds a window
    struct Case {
        DISPID id;
        VARIANT value;
    };
    const Case cases[] = {
        {kDispFormhwnd, Long(static_cast<LONG>(reinterpret_cast<LONG_PTR>(window.hwnd())))},
        {kDispEnabled, Bool(VARIANT_TRUE)},
        {kDispMinWidth, Single(490.5f)},
        {kDispMinHeight, Single(-5)},
        {kDispMaxWidth, Single(0.25f)},
        {kDispMaxHeight, Single(3e9f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        ASSERT_EQ(S_OK, Put(control.get(), c.id, c.value));
        VARIANT read;
        ASSERT_EQ(S_OK, Get(control.get(), c.id, &read));
        EXPECT_EQ(c.value.vt, read.vt);
        if (c.value.vt == VT_R4)
            EXPECT_EQ(c.value.fltVal, read.fltVal);
        else if (c.value.vt == VT_BOOL)
            EXPECT_EQ(c.value.boolVal, read.boolVal);
        else
            EXPECT_EQ(c.value.lVal, read.lVal);
    }
}

TEST_F(Dispatch, ArgumentsAreConvertedToTheDeclaredTypes)
{
    VARIANT text;
    text.vt = VT_BSTR;
    text.bstrVal = SysAllocString(L"1600");
    EXPECT_EQ(S_OK, Put(control.get(), kDispMaxWidth, text));
    SysFreeString(text.bstrVal);
    VARIANT read;
    ASSERT_EQ(S_OK, Get(control.get(), kDispMaxWidth, &read));
    EXPECT_EQ(VT_R4, read.vt);
    EXPECT_EQ(1600.0f, read.fltVal);
}

TEST_F(Dispatch, UnknownIdentifierIsMemberNotFound)
{
    for (DISPID id : {DISPID{1}, DISPID{0x68030006}, DISPID{0x60030008}, DISPID{DISPID_VALUE}}) {
        SCOPED_TRACE(id);
        VARIANT value;
        EXPECT_EQ(DISP_E_MEMBERNOTFOUND, Get(control.get(), id, &value));
        EXPECT_EQ(DISP_E_MEMBERNOTFOUND, Put(control.get(), id, Long(1)));
    }
}

TEST_F(Dispatch, NamesGiveTheFixedIdentifiers)
{
    struct Case {
        const wchar_t* name;
        DISPID id;
    };
    const Case cases[] = {
        {L"Formhwnd", kDispFormhwnd}, {L"enabled", kDispEnabled},    {L"MinWidth", kDispMinWidth},
        {L"MINHEIGHT", kDispMinHeight}, {L"MaxWidth", kDispMaxWidth}, {L"MaxHeight", kDispMaxHeight},
        {L"About", kDispAbout},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.name)));
        LPOLESTR name = const_cast<LPOLESTR>(c.name);
        DISPID id = 0;
        ASSERT_EQ(S_OK, control->GetIDsOfNames(IID_NULL, &name, 1, LOCALE_USER_DEFAULT, &id));
        EXPECT_EQ(c.id, id);
    }
    LPOLESTR unknown = const_cast<LPOLESTR>(L"Width");
    DISPID id = 0;
    EXPECT_EQ(DISP_E_UNKNOWNNAME, control->GetIDsOfNames(IID_NULL, &unknown, 1, LOCALE_USER_DEFAULT, &id));
}

TEST_F(Dispatch, TypeInfoIsTheInterfaceOfTheTypeLibrary)
{
    UINT count = 0;
    ASSERT_EQ(S_OK, control->GetTypeInfoCount(&count));
    EXPECT_EQ(1u, count);
    ComPtr<ITypeInfo> info;
    ASSERT_EQ(S_OK, control->GetTypeInfo(0, LOCALE_USER_DEFAULT, info.put()));
    TYPEATTR* attr = nullptr;
    ASSERT_EQ(S_OK, info->GetTypeAttr(&attr));
    EXPECT_TRUE(IsEqualGUID(kInterfaceId, attr->guid));
    info->ReleaseTypeAttr(attr);
}

TEST_F(Dispatch, LimitSettersNotifyTheHostAndOthersDoNot)
{
    ComPtr<IConnectionPointContainer> container;
    ASSERT_EQ(S_OK, control.As(&container));
    ComPtr<IConnectionPoint> point;
    ASSERT_EQ(S_OK, container->FindConnectionPoint(IID_IPropertyNotifySink, point.put()));
    NoticeSink sink;
    DWORD cookie = 0;
    ASSERT_EQ(S_OK, point->Advise(&sink, &cookie));

    TestWindow window;
    ASSERT_EQ(S_OK, PutHandle(control.get(), window.hwnd()));
    ASSERT_EQ(S_OK, Put(control.get(), kDispEnabled, Bool(VARIANT_TRUE)));
    ASSERT_EQ(S_OK, Put(control.get(), kDispMaxHeight, Single(1200)));
    ASSERT_EQ(S_OK, Put(control.get(), kDispMinWidth, Single(490)));
    ASSERT_EQ(S_OK, Put(control.get(), kDispMaxWidth, Single(1600)));
    ASSERT_EQ(S_OK, Put(control.get(), kDispMinHeight, Single(490)));
    EXPECT_EQ((std::vector<DISPID>{kDispMaxHeight, kDispMinWidth, kDispMaxWidth, kDispMinHeight}), sink.changed);

    ASSERT_EQ(S_OK, point->Unadvise(cookie));
    EXPECT_EQ(CONNECT_E_NOCONNECTION, point->Unadvise(cookie));
    ASSERT_EQ(S_OK, Put(control.get(), kDispMinWidth, Single(1)));
    EXPECT_EQ(4u, sink.changed.size()) << "a disconnected sink was told";
    EXPECT_EQ(1u, sink.references) << "the control kept a reference to the sink";
}

TEST_F(Dispatch, ClassInfoNamesTheDefaultSource)
{
    ComPtr<IProvideClassInfo2> classInfo;
    ASSERT_EQ(S_OK, control.As(&classInfo));
    GUID source{};
    ASSERT_EQ(S_OK, classInfo->GetGUID(GUIDKIND_DEFAULT_SOURCE_DISP_IID, &source));
    EXPECT_TRUE(IsEqualGUID(kEventsId, source));

    ComPtr<ITypeInfo> info;
    ASSERT_EQ(S_OK, classInfo->GetClassInfo(info.put()));
    TYPEATTR* attr = nullptr;
    ASSERT_EQ(S_OK, info->GetTypeAttr(&attr));
    EXPECT_EQ(TKIND_COCLASS, attr->typekind);
    EXPECT_TRUE(IsEqualGUID(kClassId, attr->guid));
    info->ReleaseTypeAttr(attr);

    // A host can connect to the event interface, which never fires.
    ComPtr<IConnectionPointContainer> container;
    ASSERT_EQ(S_OK, control.As(&container));
    ComPtr<IConnectionPoint> point;
    ASSERT_EQ(S_OK, container->FindConnectionPoint(kEventsId, point.put()));
    IID iid{};
    ASSERT_EQ(S_OK, point->GetConnectionInterface(&iid));
    EXPECT_TRUE(IsEqualGUID(kEventsId, iid));
    EXPECT_EQ(CONNECT_E_NOCONNECTION, container->FindConnectionPoint(IID_IDispatch, point.put()));
}

TEST_F(Dispatch, OleObjectStatusAndLabelSizedExtent)
{
    ComPtr<IOleObject> object;
    ASSERT_EQ(S_OK, control.As(&object));
    DWORD status = 0;
    ASSERT_EQ(S_OK, object->GetMiscStatus(DVASPECT_CONTENT, &status));
    EXPECT_EQ(148881u, status);

    SIZEL label{};
    ASSERT_EQ(S_OK, object->GetExtent(DVASPECT_CONTENT, &label));
    EXPECT_GT(label.cx, label.cy) << "\"Tethrin\" is wider than high";
    EXPECT_GT(label.cy, 0);

    SIZEL asked{10000, 8000};
    EXPECT_EQ(E_FAIL, object->SetExtent(DVASPECT_CONTENT, &asked)) << "another size is not taken";
    SIZEL after{};
    ASSERT_EQ(S_OK, object->GetExtent(DVASPECT_CONTENT, &after));
    EXPECT_EQ(label.cx, after.cx);
    EXPECT_EQ(label.cy, after.cy);

    EXPECT_EQ(S_OK, object->SetClientSite(nullptr));
    CLSID clsid{};
    ASSERT_EQ(S_OK, object->GetUserClassID(&clsid));
    EXPECT_TRUE(IsEqualGUID(kClassId, clsid));
}

} // namespace
} // namespace tethrin::test
