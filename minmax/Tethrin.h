// The Tethrin control: the automation interface _Tethrin over TethrinMod's
// shared state, and the parts of the control-container protocol that a host
// of this invisible control uses.
#pragma once

#include "com/object.h"
#include "handles/com_ptr.h"
#include "connection_point.h"
#include "tethrin_ids.h"

#include <ocidl.h>
#include <oleidl.h>

namespace tethrin {

class Tethrin final : public com::Object<com::Also<_Tethrin, IDispatch>,
                                         IOleObject,
                                         com::Also<IPersistPropertyBag, IPersist>,
                                         com::Also<IProvideClassInfo2, IProvideClassInfo>,
                                         IConnectionPointContainer,
                                         com::Also<IViewObject2, IViewObject>,
                                         com::Also<IOleInPlaceObject, IOleWindow>> {
public:
    static HRESULT Create(REFIID riid, void** object);

    // IDispatch, answered from the type library
    STDMETHODIMP GetTypeInfoCount(UINT* count) override;
    STDMETHODIMP GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override;
    STDMETHODIMP GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override;
    STDMETHODIMP Invoke(DISPID id, REFIID riid, LCID locale, WORD flags, DISPPARAMS* params,
                        VARIANT* result, EXCEPINFO* exception, UINT* argError) override;

    // _Tethrin
    STDMETHODIMP get_Formhwnd(LONG* value) override;
    STDMETHODIMP put_Formhwnd(LONG vNewValue) override;
    STDMETHODIMP get_Enabled(VARIANT_BOOL* value) override;
    STDMETHODIMP put_Enabled(VARIANT_BOOL vNewValue) override;
    STDMETHODIMP get_MinWidth(float* value) override;
    STDMETHODIMP put_MinWidth(float New_MinWidth) override;
    STDMETHODIMP get_MinHeight(float* value) override;
    STDMETHODIMP put_MinHeight(float New_MinHeight) override;
    STDMETHODIMP get_MaxWidth(float* value) override;
    STDMETHODIMP put_MaxWidth(float New_MaxWidth) override;
    STDMETHODIMP get_MaxHeight(float* value) override;
    STDMETHODIMP put_MaxHeight(float New_MaxHeight) override;
    STDMETHODIMP About() override;

    // IOleObject (Tethrin_ole.cpp)
    STDMETHODIMP SetClientSite(IOleClientSite* site) override;
    STDMETHODIMP GetClientSite(IOleClientSite** site) override;
    STDMETHODIMP SetHostNames(LPCOLESTR app, LPCOLESTR object) override;
    STDMETHODIMP Close(DWORD saveOption) override;
    STDMETHODIMP SetMoniker(DWORD which, IMoniker* moniker) override;
    STDMETHODIMP GetMoniker(DWORD assign, DWORD which, IMoniker** moniker) override;
    STDMETHODIMP InitFromData(IDataObject* data, BOOL creation, DWORD reserved) override;
    STDMETHODIMP GetClipboardData(DWORD reserved, IDataObject** data) override;
    STDMETHODIMP DoVerb(LONG verb, LPMSG msg, IOleClientSite* site, LONG index, HWND parent,
                        LPCRECT rect) override;
    STDMETHODIMP EnumVerbs(IEnumOLEVERB** verbs) override;
    STDMETHODIMP Update() override;
    STDMETHODIMP IsUpToDate() override;
    STDMETHODIMP GetUserClassID(CLSID* clsid) override;
    STDMETHODIMP GetUserType(DWORD form, LPOLESTR* name) override;
    STDMETHODIMP SetExtent(DWORD aspect, SIZEL* size) override;
    STDMETHODIMP GetExtent(DWORD aspect, SIZEL* size) override;
    STDMETHODIMP Advise(IAdviseSink* sink, DWORD* connection) override;
    STDMETHODIMP Unadvise(DWORD connection) override;
    STDMETHODIMP EnumAdvise(IEnumSTATDATA** advise) override;
    STDMETHODIMP GetMiscStatus(DWORD aspect, DWORD* status) override;
    STDMETHODIMP SetColorScheme(LOGPALETTE* palette) override;

    // IPersistPropertyBag (Tethrin_persist.cpp)
    STDMETHODIMP GetClassID(CLSID* clsid) override;
    STDMETHODIMP InitNew() override;
    STDMETHODIMP Load(IPropertyBag* bag, IErrorLog* log) override;
    STDMETHODIMP Save(IPropertyBag* bag, BOOL clearDirty, BOOL saveAll) override;

    // IProvideClassInfo2 (Tethrin_ole.cpp)
    STDMETHODIMP GetClassInfo(ITypeInfo** info) override;
    STDMETHODIMP GetGUID(DWORD kind, GUID* guid) override;

    // IConnectionPointContainer (Tethrin_ole.cpp)
    STDMETHODIMP EnumConnectionPoints(IEnumConnectionPoints** points) override;
    STDMETHODIMP FindConnectionPoint(REFIID riid, IConnectionPoint** point) override;

    // IViewObject2 (Tethrin_view.cpp): Label1, drawn wherever a container asks.
    STDMETHODIMP Draw(DWORD aspect, LONG index, void* aspectInfo, DVTARGETDEVICE* device, HDC target,
                      HDC dc, LPCRECTL bounds, LPCRECTL metafileBounds, BOOL(STDMETHODCALLTYPE* carryOn)(ULONG_PTR),
                      ULONG_PTR carryOnArgument) override;
    STDMETHODIMP GetColorSet(DWORD aspect, LONG index, void* aspectInfo, DVTARGETDEVICE* device, HDC target,
                             LOGPALETTE** colours) override;
    STDMETHODIMP Freeze(DWORD aspect, LONG index, void* aspectInfo, DWORD* freeze) override;
    STDMETHODIMP Unfreeze(DWORD freeze) override;
    STDMETHODIMP SetAdvise(DWORD aspects, DWORD flags, IAdviseSink* sink) override;
    STDMETHODIMP GetAdvise(DWORD* aspects, DWORD* flags, IAdviseSink** sink) override;
    STDMETHODIMP GetExtent(DWORD aspect, LONG index, DVTARGETDEVICE* device, SIZEL* size) override;

    // IOleInPlaceObject (Tethrin_view.cpp): in a form designer only.
    STDMETHODIMP GetWindow(HWND* window) override;
    STDMETHODIMP ContextSensitiveHelp(BOOL enter) override;
    STDMETHODIMP InPlaceDeactivate() override;
    STDMETHODIMP UIDeactivate() override;
    STDMETHODIMP SetObjectRects(LPCRECT position, LPCRECT clip) override;
    STDMETHODIMP ReactivateAndUndo() override;

private:
    Tethrin();
    ~Tethrin();

    HRESULT LoadTypeInfo();
    HRESULT UserControl_ReadProperties(IPropertyBag* PropBag, IErrorLog* log);
    HRESULT UserControl_WriteProperties(IPropertyBag* PropBag);
    void PropertyChanged(DISPID id);
    HRESULT PutLimit(float& limit, float value, DISPID id);
    bool UserMode() const;
    HRESULT InPlaceActivate(IOleClientSite* site);
    // UserControl_Resize: places the window at `position`'s top-left, as large
    // as Label1, and tells the site when that is not the place it gave.
    void UserControl_Resize(const RECT& position);

    handles::ComPtr<ITypeInfo> dispatchInfo_;  // _Tethrin as a dispatch interface
    handles::ComPtr<ITypeInfo> interfaceInfo_; // _Tethrin as its vtable
    handles::ComPtr<IOleClientSite> clientSite_;
    ConnectionPoint propertyNotify_{*this, IID_IPropertyNotifySink};
    ConnectionPoint events_{*this, kEventsId};
    handles::ComPtr<IAdviseSink> viewSink_;
    DWORD viewAspects_ = 0;
    DWORD viewFlags_ = 0;
    handles::ComPtr<IOleInPlaceSite> inPlaceSite_;
    HWND window_ = nullptr; // Label1 on screen, while active in a form designer
};

} // namespace tethrin
