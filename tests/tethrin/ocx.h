// Test access to the real tethrin.ocx, loaded into the test process from the
// test program's own directory, and small helpers around its controls.
#pragma once

#include <windows.h>
#include <oaidl.h>

#include "handles/com_ptr.h"

#include <gtest/gtest.h>

#include <string>

namespace tethrin::test {

using handles::ComPtr;

// The four exports of the library.
struct Ocx {
    HMODULE module = nullptr;
    std::wstring path;
    HRESULT(STDAPICALLTYPE* DllCanUnloadNow)() = nullptr;
    HRESULT(STDAPICALLTYPE* DllGetClassObject)(REFCLSID, REFIID, void**) = nullptr;
    HRESULT(STDAPICALLTYPE* DllRegisterServer)() = nullptr;
    HRESULT(STDAPICALLTYPE* DllUnregisterServer)() = nullptr;
};

// Loads the library once per process; fails the calling test if it cannot.
const Ocx& TheOcx();

// A new control from the library's class factory.
ComPtr<IDispatch> NewControl();

// Property access by dispatch identifier, as a late-bound host does it.
HRESULT Put(IDispatch* control, DISPID id, VARIANT value);
HRESULT Get(IDispatch* control, DISPID id, VARIANT* value);
VARIANT Long(LONG value);
VARIANT Bool(VARIANT_BOOL value);
VARIANT Single(float value);
HRESULT PutHandle(IDispatch* control, HWND window);

// Puts the shared state back as a freshly loaded library has it.
void ResetState(IDispatch* control);

// A test with a new control, the shared state reset before and after it.
class ControlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        control = NewControl();
        ASSERT_TRUE(control);
        ResetState(control.get());
    }
    void TearDown() override
    {
        if (control)
            ResetState(control.get());
    }
    ComPtr<IDispatch> control;
};

// A message that the test window's own procedure answers with 3 * wParam + lParam.
constexpr UINT kEchoMessage = WM_APP + 7;

// A top-level window whose own procedure records what reaches it.
class TestWindow {
public:
    TestWindow();
    ~TestWindow();
    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;

    HWND hwnd() const { return hwnd_; }
    LONG OwnProcedure() const;   // the procedure the window was created with
    LONG CurrentProcedure() const;
    bool Hooked() const { return CurrentProcedure() != OwnProcedure(); }

    // What the window's own procedure saw last, and how often it saw the size query.
    UINT lastMessage = 0;
    WPARAM lastWParam = 0;
    LPARAM lastLParam = 0;
    int sizeQueries = 0;

private:
    static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    HWND hwnd_ = nullptr;
};

} // namespace tethrin::test
