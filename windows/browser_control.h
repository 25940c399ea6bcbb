#pragma once
// What the browser window needs of its browser pane: navigation, the busy
// state, the current location and two events. The program uses the system's
// WebBrowser control (webbrowser.h); tests put in a stand-in.
#include "forms/control.h"

#include <windows.h>

#include <functional>
#include <string>

class BrowserControl {
public:
    virtual ~BrowserControl() = default;
    // Creates the pane as a child of `parent`, in the form's scale.
    virtual HRESULT Create(const forms::Parent& parent, float left, float top, float width, float height) = 0;
    // The pane's window, for its place and size.
    virtual forms::Control& Window() = 0;

    // Each returns a failure when the control refuses (GoBack with no page before).
    virtual HRESULT Navigate(const std::wstring& address) = 0;
    virtual HRESULT GoBack() = 0;
    virtual HRESULT GoForward() = 0;
    virtual HRESULT Refresh() = 0;
    virtual HRESULT Stop() = 0;
    virtual HRESULT Busy(bool& busy) = 0;
    virtual HRESULT LocationName(std::wstring& name) = 0;
    virtual HRESULT LocationURL(std::wstring& url) = 0;

    // Raised when a download ends, and when a navigation has completed.
    std::function<void()> OnDownloadComplete;
    std::function<void()> OnNavigateComplete2;
};
