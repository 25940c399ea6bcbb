// The type library carried in tethrin.ocx, read back through the platform's
// own ITypeLib and ITypeInfo.
#include "handles/owned.h"
#include "ocx.h"
#include "tethrin_ids.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tethrin::test {
namespace {

class TypeLibrary : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(S_OK, LoadTypeLibEx(TheOcx().path.c_str(), REGKIND_NONE, library.put()));
    }

    ComPtr<ITypeInfo> Info(UINT index)
    {
        ComPtr<ITypeInfo> info;
        EXPECT_EQ(S_OK, library->GetTypeInfo(index, info.put()));
        return info;
    }

    ComPtr<ITypeLib> library;
};

// Hosts already built against the control keep working only while these stay.
TEST(Identifiers, AreTheOnesChosenOnce)
{
    const auto text = [](const GUID& guid) {
        wchar_t buffer[39];
        StringFromGUID2(guid, buffer, 39);
        return std::wstring(buffer);
    };
    EXPECT_EQ(L"{E530C8BC-DA5A-4F1C-BD93-E2D2FAA5FD9F}", text(kClassId));
    EXPECT_EQ(L"{BA4A3969-7592-44C3-8FE3-D373D0903BBE}", text(kInterfaceId));
    EXPECT_EQ(L"{356AAEA6-19A4-4D35-B8E3-ECEB1B39EEBA}", text(kEventsId));
    EXPECT_EQ(L"{0984892A-0D9E-4D21-9241-4955F245A3D0}", text(kLibraryId));
}

std::wstring Name(ITypeInfo* info, MEMBERID id = MEMBERID_NIL)
{
    handles::Bstr name;
    EXPECT_EQ(S_OK, info->GetDocumentation(id, name.put(), nullptr, nullptr, nullptr));
    return name ? name.get() : L"";
}

struct Attributes {
    TYPEKIND kind;
    WORD flags, major, minor, funcs, implTypes;
    GUID guid;
};

Attributes Attrs(ITypeInfo* info)
{
    TYPEATTR* attr = nullptr;
    EXPECT_EQ(S_OK, info->GetTypeAttr(&attr));
    const Attributes result{attr->typekind, attr->wTypeFlags, attr->wMajorVerNum, attr->wMinorVerNum,
                            attr->cFuncs, attr->cImplTypes, attr->guid};
    info->ReleaseTypeAttr(attr);
    return result;
}

// The flags of a dual interface's vtable side, which the platform reports
// apart from its dispatch side (OLE automation among them); 0 for other types.
WORD DualFlags(ITypeInfo* info)
{
    HREFTYPE ref = 0;
    ComPtr<ITypeInfo> vtable;
    if (!(Attrs(info).flags & TYPEFLAG_FDUAL) || FAILED(info->GetRefTypeOfImplType(-1, &ref)) ||
        FAILED(info->GetRefTypeInfo(ref, vtable.put())))
        return 0;
    return Attrs(vtable.get()).flags;
}

TEST_F(TypeLibrary, LibraryAttributes)
{
    TLIBATTR* attr = nullptr;
    ASSERT_EQ(S_OK, library->GetLibAttr(&attr));
    EXPECT_TRUE(IsEqualGUID(kLibraryId, attr->guid));
    EXPECT_EQ(0x0409u, attr->lcid);
    EXPECT_EQ(SYS_WIN32, attr->syskind);
    EXPECT_EQ(3, attr->wMajorVerNum);
    EXPECT_EQ(0, attr->wMinorVerNum);
    // The loader adds "has disk image" to whatever the library says.
    EXPECT_EQ(LIBFLAG_FCONTROL, attr->wLibFlags & ~LIBFLAG_FHASDISKIMAGE);
    library->ReleaseTLibAttr(attr);

    handles::Bstr name, help, file;
    ASSERT_EQ(S_OK, library->GetDocumentation(-1, name.put(), help.put(), nullptr, file.put()));
    EXPECT_STREQ(L"TethrinControl", name.get());
    EXPECT_STREQ(L"TethrinControl", help.get());
    EXPECT_EQ(nullptr, file.get()) << "the library names a help file";
}

TEST_F(TypeLibrary, ThreeTypesInOrder)
{
    struct Expected {
        const wchar_t* name;
        TYPEKIND kind;
        WORD flags;
        GUID guid;
    };
    const Expected types[] = {
        {L"_Tethrin", TKIND_DISPATCH,
         TYPEFLAG_FHIDDEN | TYPEFLAG_FDUAL | TYPEFLAG_FNONEXTENSIBLE | TYPEFLAG_FOLEAUTOMATION |
             TYPEFLAG_FDISPATCHABLE,
         kInterfaceId},
        {L"Tethrin", TKIND_COCLASS, TYPEFLAG_FCONTROL, kClassId},
        {L"__Tethrin", TKIND_DISPATCH, TYPEFLAG_FHIDDEN | TYPEFLAG_FNONEXTENSIBLE | TYPEFLAG_FDISPATCHABLE,
         kEventsId},
    };
    ASSERT_EQ(3u, library->GetTypeInfoCount());
    for (UINT i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ComPtr<ITypeInfo> info = Info(i);
        ASSERT_TRUE(info);
        const Attributes attrs = Attrs(info.get());
        EXPECT_EQ(types[i].name, Name(info.get()));
        EXPECT_EQ(types[i].kind, attrs.kind);
        EXPECT_EQ(types[i].flags, attrs.flags | DualFlags(info.get())) << std::hex << attrs.flags;
        EXPECT_EQ(1, attrs.major);
        EXPECT_EQ(0, attrs.minor);
        EXPECT_TRUE(IsEqualGUID(types[i].guid, attrs.guid));
    }
}

TEST_F(TypeLibrary, DualInterfaceDerivesFromIDispatch)
{
    ComPtr<ITypeInfo> dispatch = Info(0);
    HREFTYPE ref = 0;
    ASSERT_EQ(S_OK, dispatch->GetRefTypeOfImplType(-1, &ref));
    ComPtr<ITypeInfo> vtable;
    ASSERT_EQ(S_OK, dispatch->GetRefTypeInfo(ref, vtable.put()));
    EXPECT_EQ(TKIND_INTERFACE, Attrs(vtable.get()).kind);

    ASSERT_EQ(1, Attrs(vtable.get()).implTypes);
    ASSERT_EQ(S_OK, vtable->GetRefTypeOfImplType(0, &ref));
    ComPtr<ITypeInfo> base;
    ASSERT_EQ(S_OK, vtable->GetRefTypeInfo(ref, base.put()));
    EXPECT_TRUE(IsEqualGUID(IID_IDispatch, Attrs(base.get()).guid));
    EXPECT_EQ(L"IDispatch", Name(base.get()));

    ComPtr<ITypeLib> stdole;
    UINT index = 0;
    ASSERT_EQ(S_OK, base->GetContainingTypeLib(stdole.put(), &index));
    TLIBATTR* attr = nullptr;
    ASSERT_EQ(S_OK, stdole->GetLibAttr(&attr));
    EXPECT_TRUE(IsEqualGUID(IID_StdOle, attr->guid));
    EXPECT_EQ(2, attr->wMajorVerNum);
    EXPECT_EQ(0, attr->wMinorVerNum);
    stdole->ReleaseTLibAttr(attr);
}

TEST_F(TypeLibrary, ThirteenFunctionsOfTheInterface)
{
    struct Function {
        const wchar_t* name;
        MEMBERID id;
        INVOKEKIND kind;
        VARTYPE type; // of the one argument; VT_EMPTY for none
    };
    const Function functions[] = {
        {L"Formhwnd", kDispFormhwnd, INVOKE_PROPERTYGET, VT_I4},
        {L"Formhwnd", kDispFormhwnd, INVOKE_PROPERTYPUT, VT_I4},
        {L"Enabled", kDispEnabled, INVOKE_PROPERTYGET, VT_BOOL},
        {L"Enabled", kDispEnabled, INVOKE_PROPERTYPUT, VT_BOOL},
        {L"MinWidth", kDispMinWidth, INVOKE_PROPERTYGET, VT_R4},
        {L"MinWidth", kDispMinWidth, INVOKE_PROPERTYPUT, VT_R4},
        {L"MinHeight", kDispMinHeight, INVOKE_PROPERTYGET, VT_R4},
        {L"MinHeight", kDispMinHeight, INVOKE_PROPERTYPUT, VT_R4},
        {L"MaxWidth", kDispMaxWidth, INVOKE_PROPERTYGET, VT_R4},
        {L"MaxWidth", kDispMaxWidth, INVOKE_PROPERTYPUT, VT_R4},
        {L"MaxHeight", kDispMaxHeight, INVOKE_PROPERTYGET, VT_R4},
        {L"MaxHeight", kDispMaxHeight, INVOKE_PROPERTYPUT, VT_R4},
        {L"About", kDispAbout, INVOKE_FUNC, VT_EMPTY},
    };

    ComPtr<ITypeInfo> dispatch = Info(0);
    HREFTYPE ref = 0;
    ASSERT_EQ(S_OK, dispatch->GetRefTypeOfImplType(-1, &ref));
    ComPtr<ITypeInfo> vtable;
    ASSERT_EQ(S_OK, dispatch->GetRefTypeInfo(ref, vtable.put()));
    ASSERT_EQ(13, Attrs(vtable.get()).funcs);

    for (UINT i = 0; i < 13; ++i) {
        const Function& f = functions[i];
        SCOPED_TRACE(i);
        FUNCDESC* desc = nullptr;
        ASSERT_EQ(S_OK, vtable->GetFuncDesc(i, &desc));
        EXPECT_EQ(f.id, desc->memid);
        EXPECT_EQ(f.kind, desc->invkind);
        EXPECT_EQ(CC_STDCALL, desc->callconv);
        EXPECT_EQ(VT_HRESULT, desc->elemdescFunc.tdesc.vt);
        if (f.type == VT_EMPTY) {
            EXPECT_EQ(0, desc->cParams);
        } else {
            ASSERT_EQ(1, desc->cParams);
            const ELEMDESC& arg = desc->lprgelemdescParam[0];
            if (f.kind == INVOKE_PROPERTYGET) {
                ASSERT_EQ(VT_PTR, arg.tdesc.vt);
                EXPECT_EQ(f.type, arg.tdesc.lptdesc->vt);
                EXPECT_EQ(PARAMFLAG_FOUT | PARAMFLAG_FRETVAL, arg.paramdesc.wParamFlags);
            } else {
                EXPECT_EQ(f.type, arg.tdesc.vt);
                EXPECT_EQ(PARAMFLAG_FIN, arg.paramdesc.wParamFlags);
            }
        }
        // The function's name and no argument names.
        BSTR names[3] = {};
        UINT count = 0;
        ASSERT_EQ(S_OK, vtable->GetNames(desc->memid, names, 3, &count));
        EXPECT_EQ(1u, count);
        EXPECT_STREQ(f.name, names[0]);
        for (UINT n = 0; n < count; ++n)
            SysFreeString(names[n]);
        vtable->ReleaseFuncDesc(desc);
    }
}

TEST_F(TypeLibrary, ClassHasDefaultInterfaceAndDefaultSource)
{
    ComPtr<ITypeInfo> coclass = Info(1);
    ASSERT_EQ(2, Attrs(coclass.get()).implTypes);
    struct Impl {
        GUID guid;
        INT flags;
    };
    const Impl impls[] = {
        {kInterfaceId, IMPLTYPEFLAG_FDEFAULT},
        {kEventsId, IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE},
    };
    for (UINT i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        INT flags = 0;
        ASSERT_EQ(S_OK, coclass->GetImplTypeFlags(i, &flags));
        EXPECT_EQ(impls[i].flags, flags);
        HREFTYPE ref = 0;
        ASSERT_EQ(S_OK, coclass->GetRefTypeOfImplType(i, &ref));
        ComPtr<ITypeInfo> implemented;
        ASSERT_EQ(S_OK, coclass->GetRefTypeInfo(ref, implemented.put()));
        EXPECT_TRUE(IsEqualGUID(impls[i].guid, Attrs(implemented.get()).guid));
    }
}

TEST_F(TypeLibrary, EventInterfaceHasNoMembers)
{
    ComPtr<ITypeInfo> events = Info(2);
    EXPECT_EQ(0, Attrs(events.get()).funcs);
    TYPEATTR* attr = nullptr;
    ASSERT_EQ(S_OK, events->GetTypeAttr(&attr));
    EXPECT_EQ(0, attr->cVars);
    events->ReleaseTypeAttr(attr);
}

} // namespace
} // namespace tethrin::test
