// The control-container side of Tethrin: the OLE object a host embeds, its
// class information and its connection points.
#include "Tethrin.h"

#include "Label1.h"
#include "server.h"

#include "com/guarded.h"

namespace tethrin {

namespace {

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
    InPlaceDeactivate();
    clientSite_.reset();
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

// The control shows nothing at run time, so every standard verb is done at
// once; in a form designer (ambient UserMode false) the showing verbs put
// Label1 on the container's window.
STDMETHODIMP Tethrin::DoVerb(LONG verb, LPMSG, IOleClientSite* site, LONG, HWND, LPCRECT)
{
    if (verb > 0)
        return OLEOBJ_S_INVALIDVERB;
    if (verb == OLEIVERB_HIDE) {
        if (window_)
            ShowWindow(window_, SW_HIDE);
        return S_OK;
    }
    if (UserMode())
        return S_OK;
    return InPlaceActivate(site ? site : clientSite_.get());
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
// large as its label. Another size is refused with E_FAIL, the result by
// which an object tells that its size is fixed; the container then reads the
// real one back through GetExtent.
STDMETHODIMP Tethrin::SetExtent(DWORD aspect, SIZEL* size)
{
    if (aspect != DVASPECT_CONTENT)
        return DV_E_DVASPECT;
    if (!size)
        return E_POINTER;
    return Label1::IsItsExtent(*size) ? S_OK : E_FAIL;
}

STDMETHODIMP Tethrin::GetExtent(DWORD aspect, SIZEL* size)
{
    if (!size)
        return E_POINTER;
    if (aspect != DVASPECT_CONTENT)
        return DV_E_DVASPECT;
    *size = Label1::Extent();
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
    handles::ComPtr<ITypeLib> library;
    const HRESULT hr = com::Guarded([&library] { return server::LoadOwnTypeLib(library.put()); });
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
