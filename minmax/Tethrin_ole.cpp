// The control-container side of Tethrin: the OLE object a host embeds, its
// class information and its connection points.
#include "Tethrin.h"

#include "server.h"

namespace tethrin {

namespace {

constexpr wchar_t kCaption[] = L"Tethrin";

// The size of Label1, which sizes itself to its caption, in HIMETRIC units:
// UserControl_Resize keeps the control exactly that large.
SIZEL LabelExtent()
{
    SIZE pixels{};
    int dpiX = 96;
    int dpiY = 96;
    if (HDC screen = GetDC(nullptr)) {
        const HGDIOBJ old = SelectObject(screen, GetStockObject(DEFAULT_GUI_FONT));
        GetTextExtentPoint32W(screen, kCaption, static_cast<int>(wcslen(kCaption)), &pixels);
        SelectObject(screen, old);
        dpiX = GetDeviceCaps(screen, LOGPIXELSX);
        dpiY = GetDeviceCaps(screen, LOGPIXELSY);
        ReleaseDC(nullptr, screen);
    }
    constexpr int kHimetricPerInch = 2540;
    return {MulDiv(pixels.cx, kHimetricPerInch, dpiX), MulDiv(pixels.cy, kHimetricPerInch, dpiY)};
}

} // namespace

STDMETHODIMP Tethrin::SetClientSite(IOleClientSite* site)
{
    clientSite_ = site;
    return S_OK;
}

STDMETHODIMP Tethrin::GetClientSite(IOleClientSite** site)
{
    if (!site)
        return E_POINTER;
    *site = nullptr;
    return clientSite_ ? clientSite_.CopyTo(site) : E_FAIL;
}

STDMETHODIMP Tethrin::SetHostNames(LPCOLESTR, LPCOLESTR) { return S_OK; }

STDMETHODIMP Tethrin::Close(DWORD)
{
    clientSite_.Reset();
    return S_OK;
}

STDMETHODIMP Tethrin::SetMoniker(DWORD, IMoniker*) { return E_NOTIMPL; }

STDMETHODIMP Tethrin::GetMoniker(DWORD, DWORD, IMoniker** moniker)
{
    if (moniker)
        *moniker = nullptr;
    return E_NOTIMPL;
}

STDMETHODIMP Tethrin::InitFromData(IDataObject*, BOOL, DWORD) { return E_NOTIMPL; }

STDMETHODIMP Tethrin::GetClipboardData(DWORD, IDataObject** data)
{
    if (data)
        *data = nullptr;
    return E_NOTIMPL;
}

// The control shows nothing at run time, so every standard verb is done at once.
STDMETHODIMP Tethrin::DoVerb(LONG verb, LPMSG, IOleClientSite*, LONG, HWND, LPCRECT)
{
    return verb <= 0 ? S_OK : OLEOBJ_S_INVALIDVERB;
}

STDMETHODIMP Tethrin::EnumVerbs(IEnumOLEVERB** verbs)
{
    if (verbs)
        *verbs = nullptr;
    return OLEOBJ_E_NOVERBS;
}

STDMETHODIMP Tethrin::Update() { return S_OK; }
STDMETHODIMP Tethrin::IsUpToDate() { return S_OK; }

STDMETHODIMP Tethrin::GetUserClassID(CLSID* clsid)
{
    if (!clsid)
        return E_POINTER;
    *clsid = kClassId;
    return S_OK;
}

STDMETHODIMP Tethrin::GetUserType(DWORD, LPOLESTR* name)
{
    if (name)
        *name = nullptr;
    return OLE_S_USEREG;
}

// UserControl_Resize: whatever size the host asks for, the control stays as
// large as its label.
STDMETHODIMP Tethrin::SetExtent(DWORD aspect, SIZEL* size)
{
    if (aspect != DVASPECT_CONTENT)
        return DV_E_DVASPECT;
    return size ? S_OK : E_POINTER;
}

STDMETHODIMP Tethrin::GetExtent(DWORD aspect, SIZEL* size)
{
    if (!size)
        return E_POINTER;
    if (aspect != DVASPECT_CONTENT)
        return DV_E_DVASPECT;
    *size = LabelExtent();
    return S_OK;
}

STDMETHODIMP Tethrin::Advise(IAdviseSink*, DWORD* connection)
{
    if (connection)
        *connection = 0;
    return OLE_E_ADVISENOTSUPPORTED;
}

STDMETHODIMP Tethrin::Unadvise(DWORD) { return OLE_E_NOCONNECTION; }

STDMETHODIMP Tethrin::EnumAdvise(IEnumSTATDATA** advise)
{
    if (advise)
        *advise = nullptr;
    return OLE_E_ADVISENOTSUPPORTED;
}

STDMETHODIMP Tethrin::GetMiscStatus(DWORD, DWORD* status)
{
    if (!status)
        return E_POINTER;
    *status = kMiscStatus;
    return S_OK;
}

STDMETHODIMP Tethrin::SetColorScheme(LOGPALETTE*) { return E_NOTIMPL; }

STDMETHODIMP Tethrin::GetClassInfo(ITypeInfo** info)
{
    if (!info)
        return E_POINTER;
    *info = nullptr;
    Microsoft::WRL::ComPtr<ITypeLib> library;
    const HRESULT hr = server::LoadOwnTypeLib(&library);
    return FAILED(hr) ? hr : library->GetTypeInfoOfGuid(kClassId, info);
}

STDMETHODIMP Tethrin::GetGUID(DWORD kind, GUID* guid)
{
    if (!guid)
        return E_POINTER;
    if (kind != GUIDKIND_DEFAULT_SOURCE_DISP_IID) {
        *guid = GUID_NULL;
        return E_INVALIDARG;
    }
    *guid = kEventsId;
    return S_OK;
}

STDMETHODIMP Tethrin::EnumConnectionPoints(IEnumConnectionPoints** points)
{
    if (points)
        *points = nullptr;
    return E_NOTIMPL;
}

STDMETHODIMP Tethrin::FindConnectionPoint(REFIID riid, IConnectionPoint** point)
{
    if (!point)
        return E_POINTER;
    *point = nullptr;
    ConnectionPoint* found = riid == IID_IPropertyNotifySink ? &propertyNotify_
                             : riid == kEventsId             ? &events_
                                                             : nullptr;
    if (!found)
        return CONNECT_E_NOCONNECTION;
    *point = found;
    found->AddRef();
    return S_OK;
}

} // namespace tethrin
