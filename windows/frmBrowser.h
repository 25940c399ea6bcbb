#pragma once
// The web browser window: six picture buttons, the address box with the
// addresses visited in this window, the browser pane and a status line.
#include "forms/bars.h"
#include "forms/controls.h"
#include "forms/form.h"
#include "windows/browser_control.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class frmBrowser : public forms::Form {
public:
    using PaneFactory = std::function<std::unique_ptr<BrowserControl>()>;
    // Makes the pane of each new window: the system's WebBrowser control,
    // unless a test puts in another.
    static PaneFactory& DefaultPane();

    explicit frmBrowser(PaneFactory pane = DefaultPane());

    // Set by the opener before the window is loaded.
    std::wstring StartingAddress;

    // Controls, as designed.
    forms::CommandButton ButtonBack, ButtonForward, ButtonStop, ButtonRefresh, ButtonHome, ButtonSearch;
    forms::Label lblAddress;
    forms::ComboBox cboAddress;
    std::unique_ptr<BrowserControl> brwWebBrowser;
    forms::StatusBar StatusBar1;
    forms::Timer timTimer;

    void Form_Load() override;
    void Form_Resize() override;
    void ButtonBack_Click();
    void ButtonForward_Click();
    void ButtonStop_Click();
    void ButtonRefresh_Click();
    void ButtonHome_Click();
    void ButtonSearch_Click();
    void cboAddress_Click();
    void cboAddress_KeyPress(int& KeyAscii);
    void timTimer_Timer();
    void brwWebBrowser_DownloadComplete();
    void brwWebBrowser_NavigateComplete2();

    // The window deletes itself once it is unloaded (it was made with new).
    void DeleteWhenUnloaded() { deleteWhenUnloaded_ = true; }

protected:
    void InitializeComponent() override;
    void Form_Unload(int& cancel) override;

private:
    void ShowLocationName();

    int16_t IgnoreAddressClick = 0;   // true = -1 while the history is rewritten
    bool deleteWhenUnloaded_ = false;
};
