#pragma once
// A stand-in for the browser pane: records the calls the window makes and
// reports the busy state and location that the test sets; raises the two
// events when the test says.
#include "forms/controls.h"
#include "windows/browser_control.h"

#include <memory>
#include <string>
#include <vector>

class FakeBrowser : public BrowserControl {
public:
    // What the control reports, and what it was asked.
    bool busy = false;
    bool hasHistory = false;          // GoBack and GoForward fail without it
    std::wstring name = L"Start page";
    std::wstring url;
    std::vector<std::wstring> calls;  // "Navigate <address>", "GoBack", ...

    HRESULT Create(const forms::Parent& parent, float left, float top, float width, float height) override {
        pane.Create(parent, L"", left, top, width, height);
        return S_OK;
    }
    forms::Control& Window() override { return pane; }

    HRESULT Navigate(const std::wstring& address) override { return Call(L"Navigate " + address, true); }
    HRESULT GoBack() override { return Call(L"GoBack", hasHistory); }
    HRESULT GoForward() override { return Call(L"GoForward", hasHistory); }
    HRESULT Refresh() override { return Call(L"Refresh", true); }
    HRESULT Stop() override { return Call(L"Stop", true); }
    HRESULT Busy(bool& b) override { b = busy; return S_OK; }
    HRESULT LocationName(std::wstring& n) override { n = name; return S_OK; }
    HRESULT LocationURL(std::wstring& u) override { u = url; return S_OK; }

    // A navigation completes at `address`, reported under `title`.
    void Complete(const std::wstring& address, const std::wstring& title = L"") {
        url = address;
        name = title.empty() ? L"Page at " + address : title;
        busy = false;
        if (OnNavigateComplete2) OnNavigateComplete2();
    }

    forms::Label pane;

private:
    HRESULT Call(const std::wstring& what, bool ok) {
        calls.push_back(what);
        return ok ? S_OK : E_FAIL;
    }
};
