#include "windows/webbrowser.h"

#include "handles/owned.h"

#include <exdispid.h>

namespace {
std::wstring Text(const handles::Bstr& s) {
    return s ? std::wstring(s.get(), SysStringLen(s.get())) : std::wstring();
}
} // namespace

HRESULT WebBrowser::Create(const forms::Parent& parent, float left, float top, float width, float height) {
    HRESULT hr = host_.Create(parent, classId_, left, top, width, height);
    if (FAILED(hr)) return hr;
    browser_ = host_.As<IWebBrowser2>(IID_IWebBrowser2);
    if (!browser_) {
        host_.Close();
        return E_NOINTERFACE;
    }
    // Without its events the pane still browses; the status line then follows
    // the busy polling alone.
    host_.Advise(DIID_DWebBrowserEvents2, [this](DISPID id, DISPPARAMS&) {
        if (id == DISPID_DOWNLOADCOMPLETE && OnDownloadComplete) OnDownloadComplete();
        else if (id == DISPID_NAVIGATECOMPLETE2 && OnNavigateComplete2) OnNavigateComplete2();
    });
    return S_OK;
}

HRESULT WebBrowser::Navigate(const std::wstring& address) {
    if (!browser_) return E_UNEXPECTED;
    const handles::Bstr url(SysAllocStringLen(address.data(), static_cast<UINT>(address.size())));
    if (!url) return E_OUTOFMEMORY;
    VARIANT none;
    VariantInit(&none);
    return browser_->Navigate(url.get(), &none, &none, &none, &none);
}

HRESULT WebBrowser::GoBack() { return browser_ ? browser_->GoBack() : E_UNEXPECTED; }
HRESULT WebBrowser::GoForward() { return browser_ ? browser_->GoForward() : E_UNEXPECTED; }
HRESULT WebBrowser::Refresh() { return browser_ ? browser_->Refresh() : E_UNEXPECTED; }
HRESULT WebBrowser::Stop() { return browser_ ? browser_->Stop() : E_UNEXPECTED; }

HRESULT WebBrowser::Busy(bool& busy) {
    if (!browser_) return E_UNEXPECTED;
    VARIANT_BOOL b = VARIANT_FALSE;
    const HRESULT hr = browser_->get_Busy(&b);
    if (SUCCEEDED(hr)) busy = b != VARIANT_FALSE;
    return hr;
}

HRESULT WebBrowser::LocationName(std::wstring& name) {
    if (!browser_) return E_UNEXPECTED;
    handles::Bstr s;
    const HRESULT hr = browser_->get_LocationName(s.put());
    if (SUCCEEDED(hr)) name = Text(s);
    return hr;
}

HRESULT WebBrowser::LocationURL(std::wstring& url) {
    if (!browser_) return E_UNEXPECTED;
    handles::Bstr s;
    const HRESULT hr = browser_->get_LocationURL(s.put());
    if (SUCCEEDED(hr)) url = Text(s);
    return hr;
}
