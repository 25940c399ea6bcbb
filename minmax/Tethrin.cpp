#include "Tethrin.h"

#include "TethrinMod.h"
#include "server.h"

#include "com/guarded.h"

#include <new>
#include <string>

namespace tethrin {

namespace {

// The web site of the library's maker, named by the About box.
constexpr wchar_t DemosPageAddress[] = L"https://tethrin.example.org/demos";
constexpr wchar_t kApplicationTitle[] = L"TethrinControl";

} // namespace

HRESULT Tethrin::Create(REFIID riid, void** object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    auto* control = new (std::nothrow) Tethrin;
    if (!control)
        return E_OUTOFMEMORY;
    HRESULT hr = com::Guarded([control] { return control->LoadTypeInfo(); });
    if (SUCCEEDED(hr))
        hr = control->QueryInterface(riid, object);
    control->Release();
    return hr;
}

Tethrin::Tethrin()
{
    server::ControlCreated();
}

Tethrin::~Tethrin()
{
    // The last control takes its hook along, so that no window is left
    // calling into a library that may be unloaded next.
    if (window_)
        DestroyWindow(window_);
    if (server::ControlDestroyed() == 0)
        TethrinMod::UnhookForm();
}

HRESULT Tethrin::LoadTypeInfo()
{
    handles::ComPtr<ITypeLib> library;
    HRESULT hr = server::LoadOwnTypeLib(library.put());
    if (SUCCEEDED(hr))
        hr = library->GetTypeInfoOfGuid(kInterfaceId, dispatchInfo_.put());
    HREFTYPE vtable = 0;
    if (SUCCEEDED(hr))
        hr = dispatchInfo_->GetRefTypeOfImplType(-1, &vtable);
    if (SUCCEEDED(hr))
        hr = dispatchInfo_->GetRefTypeInfo(vtable, interfaceInfo_.put());
    return hr;
}

STDMETHODIMP Tethrin::GetTypeInfoCount(UINT* count)
{
    if (!count)
        return E_POINTER;
    *count = 1;
    return S_OK;
}

STDMETHODIMP Tethrin::GetTypeInfo(UINT index, LCID, ITypeInfo** info)
{
    if (!info)
        return E_POINTER;
    *info = nullptr;
    if (index != 0)
        return DISP_E_BADINDEX;
    return dispatchInfo_.CopyTo(info);
}

STDMETHODIMP Tethrin::GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID, DISPID* ids)
{
    if (riid != IID_NULL)
        return DISP_E_UNKNOWNINTERFACE;
    return DispGetIDsOfNames(interfaceInfo_.get(), names, count, ids);
}

STDMETHODIMP Tethrin::Invoke(DISPID id, REFIID riid, LCID, WORD flags, DISPPARAMS* params,
                             VARIANT* result, EXCEPINFO* exception, UINT* argError)
{
    if (riid != IID_NULL)
        return DISP_E_UNKNOWNINTERFACE;
    return DispInvoke(static_cast<_Tethrin*>(this), interfaceInfo_.get(), id, flags, params, result,
                      exception, argError);
}

STDMETHODIMP Tethrin::get_Formhwnd(LONG* value)
{
    if (!value)
        return E_POINTER;
    *value = TethrinMod::HookedHwnd;
    return S_OK;
}

STDMETHODIMP Tethrin::put_Formhwnd(LONG vNewValue)
{
    TethrinMod::UnhookForm();
    TethrinMod::HookedHwnd = vNewValue;
    TethrinMod::HookForm();
    return S_OK;
}

STDMETHODIMP Tethrin::get_Enabled(VARIANT_BOOL* value)
{
    if (!value)
        return E_POINTER;
    *value = TethrinMod::LimitsEnabled;
    return S_OK;
}

STDMETHODIMP Tethrin::put_Enabled(VARIANT_BOOL vNewValue)
{
    TethrinMod::LimitsEnabled = vNewValue;
    if (vNewValue != 0)
        TethrinMod::HookForm();
    else
        TethrinMod::UnhookForm();
    return S_OK;
}

namespace {

HRESULT GetLimit(float limit, float* value)
{
    if (!value)
        return E_POINTER;
    *value = limit;
    return S_OK;
}

} // namespace

STDMETHODIMP Tethrin::get_MinWidth(float* value) { return GetLimit(TethrinMod::LimitMinWidth, value); }
STDMETHODIMP Tethrin::get_MinHeight(float* value) { return GetLimit(TethrinMod::LimitMinHeight, value); }
STDMETHODIMP Tethrin::get_MaxWidth(float* value) { return GetLimit(TethrinMod::LimitMaxWidth, value); }
STDMETHODIMP Tethrin::get_MaxHeight(float* value) { return GetLimit(TethrinMod::LimitMaxHeight, value); }

STDMETHODIMP Tethrin::put_MinWidth(float New_MinWidth)
{
    return PutLimit(TethrinMod::LimitMinWidth, New_MinWidth, kDispMinWidth);
}

STDMETHODIMP Tethrin::put_MinHeight(float New_MinHeight)
{
    return PutLimit(TethrinMod::LimitMinHeight, New_MinHeight, kDispMinHeight);
}

STDMETHODIMP Tethrin::put_MaxWidth(float New_MaxWidth)
{
    return PutLimit(TethrinMod::LimitMaxWidth, New_MaxWidth, kDispMaxWidth);
}

STDMETHODIMP Tethrin::put_MaxHeight(float New_MaxHeight)
{
    return PutLimit(TethrinMod::LimitMaxHeight, New_MaxHeight, kDispMaxHeight);
}

// A limit takes the new value, and the host hears that the property changed.
HRESULT Tethrin::PutLimit(float& limit, float value, DISPID id)
{
    limit = value;
    return com::Guarded([this, id] {
        PropertyChanged(id);
        return S_OK;
    });
}

STDMETHODIMP Tethrin::About()
{
    return com::Guarded([] {
        const std::wstring text =
            std::wstring(L"Form Tethrin Control\r\nFor more demos, visit ") + DemosPageAddress;
        MessageBoxW(GetActiveWindow(), text.c_str(), kApplicationTitle, MB_OK);
        return S_OK;
    });
}

// The property-changed notice: tells the host that its stored design data
// must be written again.
void Tethrin::PropertyChanged(DISPID id)
{
    for (const auto& sink : propertyNotify_.Sinks())
        static_cast<IPropertyNotifySink*>(sink.get())->OnChanged(id);
}

} // namespace tethrin
