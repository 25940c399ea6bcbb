#include "forms/olecontrol.h"

#include "forms/entry.h"
#include "forms/form.h"

#include "com/object.h"

#include <olectl.h>

#include <new>
#include <utility>

namespace forms {

namespace {
RECT ClientRectOf(HWND h) {
    RECT r = {};
    GetClientRect(h, &r);
    return r;
}
} // namespace

// The container side that an in-place control talks to: client site, in-place
// site and in-place frame, all of them the host window.
class OleControl::Site final : public com::Object<IOleClientSite, com::Also<IOleInPlaceSite, IOleWindow>,
                                                   com::Also<IOleInPlaceFrame, IOleInPlaceUIWindow>> {
public:
    explicit Site(HWND host) : host_(host) {}
    void Detach() { host_ = nullptr; }

    // IOleClientSite
    STDMETHODIMP SaveObject() override { return E_NOTIMPL; }
    STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker** m) override { if (m) *m = nullptr; return E_NOTIMPL; }
    STDMETHODIMP GetContainer(IOleContainer** c) override { if (c) *c = nullptr; return E_NOINTERFACE; }
    STDMETHODIMP ShowObject() override { return S_OK; }
    STDMETHODIMP OnShowWindow(BOOL) override { return S_OK; }
    STDMETHODIMP RequestNewObjectLayout() override { return E_NOTIMPL; }

    // IOleWindow (for the in-place site and the frame alike)
    STDMETHODIMP GetWindow(HWND* h) override {
        if (!h) return E_POINTER;
        *h = host_;
        return host_ ? S_OK : E_FAIL;
    }
    STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }

    // IOleInPlaceSite
    STDMETHODIMP CanInPlaceActivate() override { return host_ ? S_OK : S_FALSE; }
    STDMETHODIMP OnInPlaceActivate() override { return S_OK; }
    STDMETHODIMP OnUIActivate() override { return S_OK; }
    STDMETHODIMP GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** doc, LPRECT pos, LPRECT clip,
                                  LPOLEINPLACEFRAMEINFO info) override {
        if (!frame || !doc || !pos || !clip || !info) return E_POINTER;
        *frame = static_cast<IOleInPlaceFrame*>(this);
        AddRef();
        *doc = nullptr;
        *pos = ClientRectOf(host_);
        *clip = *pos;
        info->fMDIApp = FALSE;
        info->hwndFrame = host_ ? GetAncestor(host_, GA_ROOT) : nullptr;
        info->haccel = nullptr;
        info->cAccelEntries = 0;
        return S_OK;
    }
    STDMETHODIMP Scroll(SIZE) override { return E_NOTIMPL; }
    STDMETHODIMP OnUIDeactivate(BOOL) override { return S_OK; }
    STDMETHODIMP OnInPlaceDeactivate() override { return S_OK; }
    STDMETHODIMP DiscardUndoState() override { return E_NOTIMPL; }
    STDMETHODIMP DeactivateAndUndo() override { return E_NOTIMPL; }
    STDMETHODIMP OnPosRectChange(LPCRECT r) override {
        // The control asks for a new place; it gets the whole host window.
        (void)r;
        return S_OK;
    }

    // IOleInPlaceUIWindow
    STDMETHODIMP GetBorder(LPRECT) override { return INPLACE_E_NOTOOLSPACE; }
    STDMETHODIMP RequestBorderSpace(LPCBORDERWIDTHS) override { return INPLACE_E_NOTOOLSPACE; }
    STDMETHODIMP SetBorderSpace(LPCBORDERWIDTHS) override { return OLE_E_INVALIDRECT; }
    STDMETHODIMP SetActiveObject(IOleInPlaceActiveObject*, LPCOLESTR) override { return S_OK; }

    // IOleInPlaceFrame: no menus or toolbars of the control are merged.
    STDMETHODIMP InsertMenus(HMENU, LPOLEMENUGROUPWIDTHS) override { return E_NOTIMPL; }
    STDMETHODIMP SetMenu(HMENU, HOLEMENU, HWND) override { return S_OK; }
    STDMETHODIMP RemoveMenus(HMENU) override { return E_NOTIMPL; }
    STDMETHODIMP SetStatusText(LPCOLESTR) override { return S_OK; }
    STDMETHODIMP EnableModeless(BOOL) override { return S_OK; }
    STDMETHODIMP TranslateAccelerator(LPMSG, WORD) override { return S_FALSE; }

private:
    ~Site() = default;
    HWND host_;
};

// Receives the events of one source interface and hands them to a handler.
class OleControl::Sink final : public com::Object<IDispatch> {
public:
    Sink(REFIID events, EventHandler handler) : events_(events), handler_(std::move(handler)) {}
    void Detach() { handler_ = nullptr; }
    STDMETHODIMP GetTypeInfoCount(UINT* n) override { if (n) *n = 0; return S_OK; }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo** t) override { if (t) *t = nullptr; return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* args, VARIANT*, EXCEPINFO*, UINT*) override {
        if (!handler_) return S_OK;
        DISPPARAMS none = {};
        // No exception may cross into the control; the user is told instead.
        Guarded(L"an event of a control", [&] { handler_(id, args ? *args : none); });
        return S_OK;
    }

private:
    ~Sink() = default;
    // The source interface, known when the sink is made.
    void* FindOther(REFIID iid) override { return iid == events_ ? static_cast<IDispatch*>(this) : nullptr; }

    IID events_;
    EventHandler handler_;
};

OleControl::OleControl() = default;
OleControl::~OleControl() { Close(); }

HRESULT OleControl::Create(const Parent& p, REFCLSID classId, float left, float top, float width, float height) {
    const std::wstring cls =
        RegisterWindowClass({L"OleHost", &OleControl::Proc, 0, true, reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1)});
    CreateWindowIn(p, cls.c_str(), L"", WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 0, left, top, width, height);
    if (!hwnd_) return HRESULT_FROM_WIN32(GetLastError());

    ComPtr<IOleObject> object;
    HRESULT hr = CoCreateInstance(classId, nullptr, CLSCTX_INPROC_SERVER, IID_IOleObject, object.put_void());
    if (SUCCEEDED(hr)) {
        *site_.put() = new (std::nothrow) Site(hwnd_);
        hr = site_ ? object->SetClientSite(static_cast<IOleClientSite*>(site_.get())) : E_OUTOFMEMORY;
    }
    if (SUCCEEDED(hr)) {
        if (ComPtr<IPersistStreamInit> init; SUCCEEDED(object->QueryInterface(IID_IPersistStreamInit, init.put_void())))
            init->InitNew();
        RECT r = ClientRectOf(hwnd_);
        hr = object->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, static_cast<IOleClientSite*>(site_.get()), 0, hwnd_, &r);
    }
    if (SUCCEEDED(hr)) {
        object_ = object;
        return S_OK;
    }
    if (object) {
        object->Close(OLECLOSE_NOSAVE);
        object->SetClientSite(nullptr);
    }
    if (site_) {
        site_->Detach();
        site_ = ComPtr<Site>();
    }
    DestroyWindow(std::exchange(hwnd_, nullptr));
    return hr;
}

HRESULT OleControl::Advise(REFIID events, EventHandler handler) {
    if (!object_) return E_UNEXPECTED;
    if (point_) return CONNECT_E_ADVISELIMIT;  // one sink per control
    ComPtr<IConnectionPointContainer> points = As<IConnectionPointContainer>(IID_IConnectionPointContainer);
    if (!points) return E_NOINTERFACE;
    ComPtr<IConnectionPoint> point;
    HRESULT hr = points->FindConnectionPoint(events, point.put());
    if (FAILED(hr)) return hr;
    ComPtr<Sink> sink;
    *sink.put() = new (std::nothrow) Sink(events, std::move(handler));
    if (!sink) return E_OUTOFMEMORY;
    hr = point->Advise(static_cast<IDispatch*>(sink.get()), &cookie_);
    if (FAILED(hr)) return hr;
    point_ = point;
    sink_ = sink;
    return S_OK;
}

void OleControl::Close() {
    if (point_) {
        point_->Unadvise(cookie_);
        point_ = ComPtr<IConnectionPoint>();
    }
    if (sink_) {
        sink_->Detach();   // a control that still holds it calls no one
        sink_ = ComPtr<Sink>();
    }
    if (object_) {
        if (ComPtr<IOleInPlaceObject> inPlace = As<IOleInPlaceObject>(IID_IOleInPlaceObject)) inPlace->InPlaceDeactivate();
        object_->Close(OLECLOSE_NOSAVE);
        object_->SetClientSite(nullptr);
        object_ = ComPtr<IOleObject>();
    }
    if (site_) {
        site_->Detach();
        site_ = ComPtr<Site>();
    }
}

void OleControl::OnPixelSizeChanged() {
    if (ComPtr<IOleInPlaceObject> inPlace = As<IOleInPlaceObject>(IID_IOleInPlaceObject)) {
        const RECT r = ClientRectOf(hwnd_);
        inPlace->SetObjectRects(&r, &r);
    }
}

LRESULT CALLBACK OleControl::Proc(HWND h, UINT m, WPARAM w, LPARAM l) {
    // The control goes with its window, before the window's children go.
    if (m == WM_DESTROY)
        if (auto* self = static_cast<OleControl*>(Control::FromHwnd(h)))
            Guarded(h, m, w, l, [&] { self->Close(); return LRESULT(0); }, [] { return LRESULT(0); });
    return DefWindowProcW(h, m, w, l);
}

} // namespace forms
