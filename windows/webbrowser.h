#pragma once
// The system's WebBrowser control as the browser window's pane: created by
// class identifier, active in place, driven through IWebBrowser2, with its
// DownloadComplete and NavigateComplete2 events.
#include "forms/olecontrol.h"
#include "handles/com_ptr.h"
#include "windows/browser_control.h"

#include <exdisp.h>

class WebBrowser : public BrowserControl {
public:
    // `classId` is the WebBrowser control's unless told otherwise.
    explicit WebBrowser(const CLSID& classId = CLSID_WebBrowser) : classId_(classId) {}
    HRESULT Create(const forms::Parent& parent, float left, float top, float width, float height) override;
    forms::Control& Window() override { return host_; }

    HRESULT Navigate(const std::wstring& address) override;
    HRESULT GoBack() override;
    HRESULT GoForward() override;
    HRESULT Refresh() override;
    HRESULT Stop() override;
    HRESULT Busy(bool& busy) override;
    HRESULT LocationName(std::wstring& name) override;
    HRESULT LocationURL(std::wstring& url) override;

private:
    CLSID classId_;
    forms::OleControl host_;
    handles::ComPtr<IWebBrowser2> browser_;
};
