/*
 * Creates the window size control through COM, feeds it its stored limits and sets its properties
 * by dispatch id. During Create the control reads the limits from a property bag laid over a fixed
 * table. Create has to succeed before a property is set; until then the setters return
 * E_UNEXPECTED. Failures travel as HRESULTs, and StartupError turns the one from Create into the
 * text for the user.
 */
#include "app/tethrin_host.h"

#include "com/object.h"
#include "handles/com_ptr.h"
#include "forms/system_error.h"
#include "minmax/tethrin_ids.h"

#include <ocidl.h>

#include <iterator>
#include <new>

const OutsideControl kOutsideControls[] = {
    {tethrin::kClassId, tethrin::kEventsId, tethrin::kInterfaceId, L"TETHRIN.OCX", tethrin::kProgId,
     tethrin::kClassName},
};
// Create and StartupError both use this entry, so the message names the same control that was
// asked for.
const OutsideControl& kTethrinControl = kOutsideControls[0];

namespace {

using handles::ComPtr;

// frmMain's stored design data for Tethrin1.
const StoredProperty kTethrin1DesignData[] = {
    {L"minwidth", 490},
    {L"minheight", 490},
    {L"maxwidth", 1600},
    {L"maxheight", 1200},
};

// The store through which a control reads its stored properties; names match
// without regard to case. It is read-only: nothing designs frmMain at run time.
class DesignDataBag final : public com::Object<IPropertyBag> {
public:
    STDMETHODIMP Read(LPCOLESTR name, VARIANT* value, IErrorLog*) override
    {
        if (!name || !value)
            return E_POINTER;
        for (const StoredProperty& stored : kTethrin1DesignData) {
            if (CompareStringOrdinal(name, -1, stored.name, -1, TRUE) != CSTR_EQUAL)
                continue;
            VARIANT found;
            found.vt = VT_R4;
            found.fltVal = stored.value;
            // The type in value on entry is the caller's request. Asked for "minwidth" with
            // VT_EMPTY or VT_R4, it gets the float 490; with VT_I4 it gets the integer 490 through
            // VariantChangeType, whose failure is returned as it is.
            const VARTYPE wanted = value->vt;
            if (wanted == VT_EMPTY || wanted == VT_R4) {
                *value = found;
                return S_OK;
            }
            return VariantChangeType(value, &found, 0, wanted);
        }
        return E_INVALIDARG;
    }
    STDMETHODIMP Write(LPCOLESTR, VARIANT*) override { return E_NOTIMPL; }
};

} // namespace

HRESULT TethrinHost::Create()
{
    control_.reset();
    ComPtr<IDispatch> control;
    // COM must already be running on this thread; WinMain calls OleInitialize before Main. An
    // unregistered class gives REGDB_E_CLASSNOTREG, which StartupError words separately.
    HRESULT hr = CoCreateInstance(kTethrinControl.classId, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch,
                                  control.put_void());
    if (FAILED(hr))
        return hr;

    ComPtr<IPersistPropertyBag> persist;
    hr = control.As(&persist);
    if (FAILED(hr))
        return hr;
    ComPtr<IPropertyBag> designData;
    designData.Attach(new (std::nothrow) DesignDataBag);
    if (!designData)
        return E_OUTOFMEMORY;
    hr = persist->Load(designData.get(), nullptr);
    if (FAILED(hr))
        return hr;

    // Kept only after the limits are loaded, so a failed Create leaves the host empty and not with
    // a half-prepared control.
    control_ = control;
    return S_OK;
}

HRESULT TethrinHost::SetFormhwnd(HWND window)
{
    VARIANT value;
    value.vt = VT_I4;
    // Window handles carry only 32 significant bits, even in a 64-bit process, so the cast to LONG
    // loses nothing.
    value.lVal = static_cast<LONG>(reinterpret_cast<LONG_PTR>(window));
    return Put(tethrin::kDispFormhwnd, value);
}

HRESULT TethrinHost::SetEnabled(bool enabled)
{
    VARIANT value;
    value.vt = VT_BOOL;
    value.boolVal = enabled ? VARIANT_TRUE : VARIANT_FALSE;
    return Put(tethrin::kDispEnabled, value);
}

HRESULT TethrinHost::Put(DISPID id, VARIANT value)
{
    if (!control_)
        return E_UNEXPECTED;
    // A property put must pass its new value as an argument named DISPID_PROPERTYPUT, hence one
    // argument and one name. The callers send only a VT_I4 or VT_BOOL, which own nothing that
    // would need clearing.
    DISPID named = DISPID_PROPERTYPUT;
    DISPPARAMS params{&value, &named, 1, 1};
    return control_->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYPUT, &params, nullptr,
                            nullptr, nullptr);
}

std::wstring TethrinHost::StartupError(HRESULT failure)
{
    const std::wstring control = std::wstring(L"the window size control ") + kTethrinControl.fileName +
                                 L" (" + kTethrinControl.progId + L")";
    if (failure == REGDB_E_CLASSNOTREG)
        return L"Grimplan cannot start: " + control +
               L" is not registered.\r\n\r\nRegister it with \"regsvr32 tethrin.ocx\" and start Grimplan again.";

    const std::wstring reason = forms::SystemErrorText(static_cast<DWORD>(failure));
    // Room for "0x", eight digits and the terminator, 11 characters in all; E_NOINTERFACE reads
    // 0x80004002.
    wchar_t code[16];
    wsprintfW(code, L"0x%08lX", static_cast<unsigned long>(failure));
    return L"Grimplan cannot start: " + control + L" could not be created (error " + code +
           (reason.empty() ? L"" : L": " + reason) + L").\r\n\r\nReinstall tethrin.ocx and register it with "
                                                      L"\"regsvr32 tethrin.ocx\".";
}
