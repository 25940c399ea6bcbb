// The web browser window: its design, its navigation requests, the busy
// polling and the address history.
#include "windows/frmBrowser.h"

#include "app/fonts.h"
#include "app/resources.h"
#include "forms/system_error.h"
#include "windows/settings.h"
#include "windows/webbrowser.h"

frmBrowser::PaneFactory& frmBrowser::DefaultPane() {
    static PaneFactory make = [] { return std::make_unique<WebBrowser>(); };
    return make;
}

frmBrowser::frmBrowser(PaneFactory pane) : brwWebBrowser(pane ? pane() : nullptr) {
    Design d;
    d.caption = L"GP Web Browser";
    d.style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
    d.scale = forms::ScaleMode::Pixels;
    d.clientWidth = 555;
    d.clientHeight = 403;
    d.x = 120;   // a fixed place, as designed
    d.y = 90;
    SetDesign(d);
}

void frmBrowser::InitializeComponent() {
    const forms::Parent self{this, hWnd()};
    struct PictureButton { forms::CommandButton& button; const wchar_t* picture; const wchar_t* tip; void (frmBrowser::*click)(); };
    const PictureButton buttons[] = {
        {ButtonBack, L"BROWSER_BACK", L"Back", &frmBrowser::ButtonBack_Click},
        {ButtonForward, L"BROWSER_FORWARD", L"Forward", &frmBrowser::ButtonForward_Click},
        {ButtonStop, L"BROWSER_STOP", L"Stop", &frmBrowser::ButtonStop_Click},
        {ButtonRefresh, L"BROWSER_REFRESH", L"Refresh", &frmBrowser::ButtonRefresh_Click},
        {ButtonHome, L"BROWSER_HOME", L"GP Home", &frmBrowser::ButtonHome_Click},
        {ButtonSearch, L"BROWSER_SEARCH", L"Search", &frmBrowser::ButtonSearch_Click},
    };
    float left = 3;
    for (const PictureButton& b : buttons) {
        b.button.CreateGraphical(self, LoadAsset(b.picture), left, 1, 37, 35);
        b.button.SetToolTipText(b.tip);
        b.button.OnClick = [this, click = b.click] { (this->*click)(); };
        left += 37;
    }

    lblAddress.Create(self, L"&Address:", 8, 43, 52, 17, kBold);
    // Its "&" marks the access key, underlined, rather than showing itself.
    SetWindowLongW(lblAddress.hWnd(), GWL_STYLE, GetWindowLongW(lblAddress.hWnd(), GWL_STYLE) & ~SS_NOPREFIX);
    cboAddress.Create(self, forms::ComboBox::Style::DropDownCombo, 64, 39, 389, kNarrow);
    cboAddress.SetText(HomePageAddress);
    cboAddress.OnClick = [this] { cboAddress_Click(); };
    cboAddress.OnKeyPress = [this](int& key) { cboAddress_KeyPress(key); };

    StatusBar1.Create(self, {});
    DockBottom(&StatusBar1, 17);

    timTimer.Interval = 5;
    timTimer.OnTimer = [this] { timTimer_Timer(); };

    const HRESULT hr = brwWebBrowser ? brwWebBrowser->Create(self, 3, 64, 360, 272) : E_NOINTERFACE;
    if (FAILED(hr)) {
        FailLoad(L"The web browser cannot be opened: the system's WebBrowser control could not be created.\n\n" +
                 forms::SystemErrorMessage(static_cast<DWORD>(hr)));
        return;
    }
    brwWebBrowser->OnDownloadComplete = [this] { brwWebBrowser_DownloadComplete(); };
    brwWebBrowser->OnNavigateComplete2 = [this] { brwWebBrowser_NavigateComplete2(); };
}

// Every handler but cboAddress_Click and timTimer_Timer goes on past a call
// that the control refuses: its result is not looked at.

void frmBrowser::Form_Load() {
    Show();
    Form_Resize();
    if (StartingAddress.empty()) return;
    cboAddress.SetText(StartingAddress);
    cboAddress.AddItem(StartingAddress);
    timTimer.SetEnabled(true);
    brwWebBrowser->Navigate(StartingAddress);
}

void frmBrowser::Form_Resize() {
    // A size below zero (a minimized window) is not applied; the next resize
    // lays the window out again.
    const float comboWidth = ScaleWidth() - (lblAddress.Left() + lblAddress.Width()) - 5;
    if (comboWidth >= 0) cboAddress.SetWidth(comboWidth);
    forms::Control& pane = brwWebBrowser->Window();
    const float paneWidth = ScaleWidth() - 5;
    if (paneWidth >= 0) pane.SetWidth(paneWidth);
    const float paneHeight = ScaleHeight() - (lblAddress.Top() + lblAddress.Height()) - 22;
    if (paneHeight >= 0) pane.SetHeight(paneHeight);
}

void frmBrowser::Form_Unload(int&) {
    // Closing stops the polling with the window.
    timTimer.SetEnabled(false);
    if (deleteWhenUnloaded_) forms::App::DeleteLater(this);
}

void frmBrowser::ButtonBack_Click() {
    timTimer.SetEnabled(true);
    brwWebBrowser->GoBack();   // no page before: the next tick ends the polling
}

void frmBrowser::ButtonForward_Click() {
    timTimer.SetEnabled(true);
    brwWebBrowser->GoForward();
}

void frmBrowser::ButtonStop_Click() {
    timTimer.SetEnabled(false);
    brwWebBrowser->Stop();
    ShowLocationName();
}

void frmBrowser::ButtonRefresh_Click() {
    timTimer.SetEnabled(true);
    brwWebBrowser->Refresh();
}

void frmBrowser::ButtonHome_Click() {
    timTimer.SetEnabled(true);
    brwWebBrowser->Navigate(HomePageAddress);
}

void frmBrowser::ButtonSearch_Click() {
    timTimer.SetEnabled(true);
    brwWebBrowser->Navigate(SearchPageAddress);
}

void frmBrowser::cboAddress_Click() {
    if (IgnoreAddressClick) return;
    timTimer.SetEnabled(true);
    // An address the control cannot go to leaves the window as it is; the
    // polling ends at its next tick.
    brwWebBrowser->Navigate(cboAddress.Text());
}

void frmBrowser::cboAddress_KeyPress(int& KeyAscii) {
    if (KeyAscii == 13) cboAddress_Click();
}

void frmBrowser::timTimer_Timer() {
    bool busy = false;
    if (SUCCEEDED(brwWebBrowser->Busy(busy)) && busy) {
        StatusBar1.SetSimpleText(L"Contacting server...");
        return;
    }
    // Not busy, or a control that cannot say: the polling ends.
    timTimer.SetEnabled(false);
    ShowLocationName();
}

void frmBrowser::brwWebBrowser_DownloadComplete() { ShowLocationName(); }

void frmBrowser::brwWebBrowser_NavigateComplete2() {
    ShowLocationName();
    // The history, newest first, each address once, as the control reports it.
    int match = -1;
    std::wstring url;
    if (SUCCEEDED(brwWebBrowser->LocationURL(url)))
        for (int i = 0; i < cboAddress.ListCount(); ++i)
            if (cboAddress.List(i) == url) {
                match = i;
                break;
            }
    IgnoreAddressClick = -1;
    if (match >= 0) cboAddress.RemoveItem(match);
    if (SUCCEEDED(brwWebBrowser->LocationURL(url))) cboAddress.AddItem(url, 0);
    cboAddress.SetListIndex(0);   // raises cboAddress_Click, which the flag stops
    IgnoreAddressClick = 0;
}

void frmBrowser::ShowLocationName() {
    std::wstring name;
    if (SUCCEEDED(brwWebBrowser->LocationName(name))) StatusBar1.SetSimpleText(name);
}
