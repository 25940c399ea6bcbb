// The class factory and the library's unload rule.
#include "ocx.h"
#include "tethrin_ids.h"

#include <gtest/gtest.h>

namespace tethrin::test {
namespace {

TEST(ClassFactory, OtherClassIdentifiersAreNotAvailable)
{
    const Ocx& ocx = TheOcx();
    // Real identifiers of the library that name something other than the class, and the null one.
    for (const GUID& other : {kInterfaceId, kEventsId, kLibraryId, GUID_NULL}) {
        // Starts as a non-null value, so the null check below proves that the failing call cleared
        // it.
        void* object = reinterpret_cast<void*>(1);
        EXPECT_EQ(CLASS_E_CLASSNOTAVAILABLE, ocx.DllGetClassObject(other, IID_IClassFactory, &object));
        EXPECT_EQ(nullptr, object);
    }
}

TEST(ClassFactory, CreatesControlsButNoAggregates)
{
    ComPtr<IClassFactory> factory;
    ASSERT_EQ(S_OK, TheOcx().DllGetClassObject(kClassId, IID_IClassFactory,
                                              factory.put_void()));
    ComPtr<IUnknown> control;
    ASSERT_EQ(S_OK, factory->CreateInstance(nullptr, kInterfaceId, control.put_void()));
    ComPtr<IUnknown> inner;
    // Asks for IUnknown, the one interface COM allows when aggregating, so the refusal is about
    // the outer object and not about the interface.
    EXPECT_EQ(CLASS_E_NOAGGREGATION,
              factory->CreateInstance(control.get(), IID_IUnknown, inner.put_void()));
    EXPECT_EQ(E_NOINTERFACE,
              factory->CreateInstance(nullptr, IID_IClassFactory, inner.put_void()));
}

TEST(ClassFactory, CanUnloadOnlyWithoutControlsAndLocks)
{
    const Ocx& ocx = TheOcx();
    ComPtr<IClassFactory> factory;
    ASSERT_EQ(S_OK, ocx.DllGetClassObject(kClassId, IID_IClassFactory, factory.put_void()));
    // The factory is still held here: a reference to it alone does not keep the library loaded.
    ASSERT_EQ(S_OK, ocx.DllCanUnloadNow());

    ASSERT_EQ(S_OK, factory->LockServer(TRUE));
    EXPECT_EQ(S_FALSE, ocx.DllCanUnloadNow());
    ComPtr<IDispatch> first = NewControl();
    ComPtr<IDispatch> second = NewControl();
    // The lock passes the duty on to the two controls, so there is no moment between in which the
    // library could go.
    ASSERT_EQ(S_OK, factory->LockServer(FALSE));
    EXPECT_EQ(S_FALSE, ocx.DllCanUnloadNow());
    first.reset();
    EXPECT_EQ(S_FALSE, ocx.DllCanUnloadNow());
    ComPtr<IDispatch> another = second; // one control, two references
    // Drops one of two references to the same control. The library counts living controls, so it
    // must stay until the other reference goes too.
    second.reset();
    EXPECT_EQ(S_FALSE, ocx.DllCanUnloadNow());
    another.reset();
    EXPECT_EQ(S_OK, ocx.DllCanUnloadNow());
}

} // namespace
} // namespace tethrin::test
