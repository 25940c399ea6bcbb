#include "ocx.h"

#include "tethrin_ids.h"

#include <gtest/gtest.h>

namespace tethrin::test {

namespace {

std::wstring OcxPath()
{
    wchar_t exe[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, exe, MAX_PATH);
    std::wstring path(exe, length);
    path.resize(path.find_last_of(L"\\/") + 1);
    return path + L"tethrin.ocx";
}

template <typename Function>
void Resolve(HMODULE module, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

Ocx LoadOcx()
{
    Ocx ocx;
    ocx.path = OcxPath();
    ocx.module = LoadLibraryW(ocx.path.c_str());
    if (ocx.module) {
        Resolve(ocx.module, "DllCanUnloadNow", ocx.DllCanUnloadNow);
        Resolve(ocx.module, "DllGetClassObject", ocx.DllGetClassObject);
        Resolve(ocx.module, "DllRegisterServer", ocx.DllRegisterServer);
        Resolve(ocx.module, "DllUnregisterServer", ocx.DllUnregisterServer);
    }
    return ocx;
}

constexpr wchar_t kWindowClass[] = L"TethrinTestWindow";

} // namespace

const Ocx& TheOcx()
{
    static const Ocx ocx = LoadOcx();
    EXPECT_NE(nullptr, ocx.module) << "cannot load tethrin.ocx beside the test program";
    EXPECT_TRUE(ocx.DllCanUnloadNow && ocx.DllGetClassObject && ocx.DllRegisterServer &&
                ocx.DllUnregisterServer);
    return ocx;
}

ComPtr<IDispatch> NewControl()
{
    ComPtr<IClassFactory> factory;
    ComPtr<IDispatch> control;
    const Ocx& ocx = TheOcx();
    if (!ocx.DllGetClassObject)
        return control;
    EXPECT_EQ(S_OK, ocx.DllGetClassObject(kClassId, IID_IClassFactory,
                                          factory.put_void()));
    if (factory) {
        EXPECT_EQ(S_OK, factory->CreateInstance(nullptr, IID_IDispatch,
                                                control.put_void()));
    }
    return control;
}

HRESULT Put(IDispatch* control, DISPID id, VARIANT value)
{
    DISPID named = DISPID_PROPERTYPUT;
    DISPPARAMS params{&value, &named, 1, 1};
    return control->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYPUT, &params, nullptr,
                           nullptr, nullptr);
}

HRESULT Get(IDispatch* control, DISPID id, VARIANT* value)
{
    DISPPARAMS none{};
    VariantInit(value);
    return control->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET, &none, value,
                           nullptr, nullptr);
}

VARIANT Long(LONG value)
{
    VARIANT v;
    v.vt = VT_I4;
    v.lVal = value;
    return v;
}

VARIANT Bool(VARIANT_BOOL value)
{
    VARIANT v;
    v.vt = VT_BOOL;
    v.boolVal = value;
    return v;
}

VARIANT Single(float value)
{
    VARIANT v;
    v.vt = VT_R4;
    v.fltVal = value;
    return v;
}

HRESULT PutHandle(IDispatch* control, HWND window)
{
    return Put(control, kDispFormhwnd, Long(static_cast<LONG>(reinterpret_cast<LONG_PTR>(window))));
}

void ResetState(IDispatch* control)
{
    EXPECT_EQ(S_OK, Put(control, kDispEnabled, Bool(VARIANT_FALSE)));
    EXPECT_EQ(S_OK, Put(control, kDispFormhwnd, Long(0)));
    for (DISPID limit : {kDispMinWidth, kDispMinHeight, kDispMaxWidth, kDispMaxHeight})
        EXPECT_EQ(S_OK, Put(control, limit, Single(0)));
}

TestWindow::TestWindow()
{
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = &Procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = kWindowClass;
    RegisterClassW(&windowClass); // fails harmlessly once registered
    hwnd_ = CreateWindowExW(0, kWindowClass, L"Tethrin test", WS_OVERLAPPEDWINDOW, 0, 0, 640, 480,
                            nullptr, nullptr, GetModuleHandleW(nullptr), this);
    EXPECT_NE(nullptr, hwnd_);
}

TestWindow::~TestWindow()
{
    DestroyWindow(hwnd_);
}

LONG TestWindow::OwnProcedure() const
{
    return static_cast<LONG>(reinterpret_cast<LONG_PTR>(&Procedure));
}

LONG TestWindow::CurrentProcedure() const
{
    return GetWindowLongW(hwnd_, GWL_WNDPROC);
}

LRESULT CALLBACK TestWindow::Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE)
        SetWindowLongPtrW(hwnd, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
    auto* self = reinterpret_cast<TestWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (self) {
        self->lastMessage = message;
        self->lastWParam = wParam;
        self->lastLParam = lParam;
        if (message == WM_GETMINMAXINFO)
            ++self->sizeQueries;
    }
    if (message == kEchoMessage)
        return static_cast<LRESULT>(wParam * 3 + lParam);
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

} // namespace tethrin::test
