// Tethrin's stored properties: the four limits, kept in the host's design data.
#include "Tethrin.h"

#include "TethrinMod.h"

namespace tethrin {

namespace {

struct StoredLimit {
    const wchar_t* name;
    float& limit;
};

// In the order in which they are read and written.
const StoredLimit kStoredLimits[] = {
    {L"MinWidth", TethrinMod::LimitMinWidth},
    {L"MinHeight", TethrinMod::LimitMinHeight},
    {L"MaxWidth", TethrinMod::LimitMaxWidth},
    {L"MaxHeight", TethrinMod::LimitMaxHeight},
};

} // namespace

STDMETHODIMP Tethrin::GetClassID(CLSID* clsid)
{
    if (!clsid)
        return E_POINTER;
    *clsid = kClassId;
    return S_OK;
}

// A newly placed control starts with whatever the shared state holds.
STDMETHODIMP Tethrin::InitNew() { return S_OK; }

STDMETHODIMP Tethrin::Load(IPropertyBag* bag, IErrorLog* log)
{
    return bag ? UserControl_ReadProperties(bag, log) : E_POINTER;
}

STDMETHODIMP Tethrin::Save(IPropertyBag* bag, BOOL, BOOL)
{
    return bag ? UserControl_WriteProperties(bag) : E_POINTER;
}

// An entry that is missing or is no single-precision number leaves its limit
// as it was, and the others are still read: the control stays usable.
HRESULT Tethrin::UserControl_ReadProperties(IPropertyBag* PropBag, IErrorLog* log)
{
    for (const StoredLimit& stored : kStoredLimits) {
        VARIANT value;
        VariantInit(&value);
        value.vt = VT_R4;
        HRESULT hr = PropBag->Read(stored.name, &value, log);
        if (SUCCEEDED(hr) && value.vt != VT_R4)
            hr = VariantChangeType(&value, &value, 0, VT_R4);
        if (SUCCEEDED(hr))
            stored.limit = value.fltVal;
        VariantClear(&value);
    }
    return S_OK;
}

HRESULT Tethrin::UserControl_WriteProperties(IPropertyBag* PropBag)
{
    for (const StoredLimit& stored : kStoredLimits) {
        VARIANT value;
        VariantInit(&value);
        value.vt = VT_R4;
        value.fltVal = stored.limit;
        const HRESULT hr = PropBag->Write(stored.name, &value);
        if (FAILED(hr))
            return hr;
    }
    return S_OK;
}

} // namespace tethrin
