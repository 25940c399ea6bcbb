// Tethrin in a form designer: Label1 drawn into any device context a
// container hands over, and shown in a window of its own while the control is
// active in place with the ambient UserMode false. At run time the control
// has no window and draws nothing on its host.
#include "Tethrin.h"

#include "Label1.h"
#include "server.h"

#include <olectl.h>

namespace tethrin {

namespace {

constexpr wchar_t kWindowClass[] = L"TethrinLabel1";

LRESULT CALLBACK LabelProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        if (HDC dc = BeginPaint(window, &paint)) {
            RECT client;
            GetClientRect(window, &client);
            Label1::Draw(dc, client);
            EndPaint(window, &paint);
        }
        return 0;
    }
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

HWND CreateLabelWindow(HWND parent, const RECT& position)
{
    const HINSTANCE module = server::Module();
    WNDCLASSW windowClass{};
    if (!GetClassInfoW(module, kWindowClass, &windowClass)) {
        windowClass.lpfnWndProc = &LabelProc;
        windowClass.hInstance = module;
        windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));
        windowClass.lpszClassName = kWindowClass;
        if (!RegisterClassW(&windowClass))
            return nullptr;
    }
    const SIZE size = Label1::Size();
    return CreateWindowExW(0, kWindowClass, Label1::kCaption, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS,
                           position.left, position.top, size.cx, size.cy, parent, nullptr, module, nullptr);
}

} // namespace

// Ambient UserMode of the container; true (run time) when the container does
// not say, so that the control then stays invisible.
bool Tethrin::UserMode() const
{
    handles::ComPtr<IDispatch> ambient;
    if (!clientSite_ || FAILED(clientSite_.As(&ambient)))
        return true;
    VARIANT value;
    VariantInit(&value);
    DISPPARAMS none{};
    HRESULT hr = ambient->Invoke(DISPID_AMBIENT_USERMODE, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET,
                                 &none, &value, nullptr, nullptr);
    if (SUCCEEDED(hr))
        hr = VariantChangeType(&value, &value, 0, VT_BOOL);
    const bool userMode = FAILED(hr) || value.boolVal != VARIANT_FALSE;
    VariantClear(&value);
    return userMode;
}

HRESULT Tethrin::InPlaceActivate(IOleClientSite* site)
{
    if (window_) {
        ShowWindow(window_, SW_SHOWNA);
        return S_OK;
    }
    if (!site)
        return E_UNEXPECTED;
    handles::ComPtr<IOleInPlaceSite> inPlace;
    HRESULT hr = site->QueryInterface(IID_IOleInPlaceSite, inPlace.put_void());
    if (FAILED(hr))
        return hr;
    if (inPlace->CanInPlaceActivate() != S_OK)
        return E_FAIL;
    HWND parent = nullptr;
    hr = inPlace->GetWindow(&parent);
    if (FAILED(hr))
        return hr;
    handles::ComPtr<IOleInPlaceFrame> frame;
    handles::ComPtr<IOleInPlaceUIWindow> document;
    RECT position{};
    RECT clip{};
    OLEINPLACEFRAMEINFO info{};
    info.cb = sizeof info;
    hr = inPlace->GetWindowContext(frame.put(), document.put(), &position, &clip, &info);
    if (FAILED(hr))
        return hr;
    hr = inPlace->OnInPlaceActivate();
    if (FAILED(hr))
        return hr;
    window_ = CreateLabelWindow(parent, position);
    if (!window_) {
        inPlace->OnInPlaceDeactivate();
        return HRESULT_FROM_WIN32(GetLastError());
    }
    inPlaceSite_ = inPlace;
    UserControl_Resize(position);
    return S_OK;
}

void Tethrin::UserControl_Resize(const RECT& position)
{
    const SIZE size = Label1::Size();
    const RECT real{position.left, position.top, position.left + size.cx, position.top + size.cy};
    if (window_)
        SetWindowPos(window_, nullptr, real.left, real.top, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    if (inPlaceSite_ && !EqualRect(&real, &position))
        inPlaceSite_->OnPosRectChange(&real);
}

STDMETHODIMP Tethrin::Draw(DWORD aspect, LONG, void*, DVTARGETDEVICE*, HDC, HDC dc, LPCRECTL bounds, LPCRECTL,
                           BOOL(STDMETHODCALLTYPE*)(ULONG_PTR), ULONG_PTR)
{
    if (aspect != DVASPECT_CONTENT)
        return DV_E_DVASPECT;
    if (!dc || !bounds)
        return E_INVALIDARG;
    Label1::Draw(dc, RECT{bounds->left, bounds->top, bounds->right, bounds->bottom});
    return S_OK;
}

STDMETHODIMP Tethrin::GetColorSet(DWORD, LONG, void*, DVTARGETDEVICE*, HDC, LOGPALETTE** colours)
{
    if (!colours)
        return E_POINTER;
    *colours = nullptr;
    return S_FALSE;
}

STDMETHODIMP Tethrin::Freeze(DWORD, LONG, void*, DWORD* freeze)
{
    if (freeze)
        *freeze = 0;
    return E_NOTIMPL;
}

STDMETHODIMP Tethrin::Unfreeze(DWORD) { return E_NOTIMPL; }

STDMETHODIMP Tethrin::SetAdvise(DWORD aspects, DWORD flags, IAdviseSink* sink)
{
    viewSink_ = sink;
    viewAspects_ = aspects;
    viewFlags_ = flags;
    return S_OK;
}

STDMETHODIMP Tethrin::GetAdvise(DWORD* aspects, DWORD* flags, IAdviseSink** sink)
{
    if (aspects)
        *aspects = viewAspects_;
    if (flags)
        *flags = viewFlags_;
    if (sink) {
        *sink = nullptr;
        viewSink_.CopyTo(sink);
    }
    return S_OK;
}

STDMETHODIMP Tethrin::GetExtent(DWORD aspect, LONG, DVTARGETDEVICE*, SIZEL* size)
{
    return GetExtent(aspect, size);
}

STDMETHODIMP Tethrin::GetWindow(HWND* window)
{
    if (!window)
        return E_POINTER;
    *window = window_;
    return window_ ? S_OK : E_FAIL;
}

STDMETHODIMP Tethrin::ContextSensitiveHelp(BOOL) { return E_NOTIMPL; }

STDMETHODIMP Tethrin::InPlaceDeactivate()
{
    if (!window_)
        return S_OK;
    DestroyWindow(window_);
    window_ = nullptr;
    const handles::ComPtr<IOleInPlaceSite> site = std::move(inPlaceSite_);
    if (site)
        site->OnInPlaceDeactivate();
    return S_OK;
}

STDMETHODIMP Tethrin::UIDeactivate() { return S_OK; }

STDMETHODIMP Tethrin::SetObjectRects(LPCRECT position, LPCRECT)
{
    if (!position)
        return E_POINTER;
    UserControl_Resize(*position);
    return S_OK;
}

STDMETHODIMP Tethrin::ReactivateAndUndo() { return INPLACE_E_NOTUNDOABLE; }

} // namespace tethrin
