// The options dialog: its design, the page switch and the tab keys.
#include "windows/frmOptions.h"

#include "forms/dialogs.h"

frmOptions::frmOptions() {
    Design d;
    d.caption = L"Options";
    d.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    d.exStyle = WS_EX_DLGMODALFRAME;
    d.scale = forms::ScaleMode::Twips;
    d.clientWidth = 6060;
    d.clientHeight = 4905;
    d.centerOwner = true;
    d.showInTaskbar = false;
    d.keyPreview = true;
    SetDesign(d);
}

void frmOptions::InitializeComponent() {
    const forms::Parent self{this, hWnd()};
    tbsOptions.Create(self, {L"Group 1", L"Group 2", L"Group 3", L"Group 4"}, 105, 120, 5895, 4245);
    tbsOptions.OnClick = [this] { tbsOptions_Click(); };

    struct Sample { forms::Frame& frame; float left, top; };
    const Sample samples[] = {{fraSample1, 208, 207}, {fraSample2, 307, 305}, {fraSample3, 406, 403}, {fraSample4, 505, 502}};
    for (int i = 0; i < 4; ++i) {
        forms::PictureBox& page = pages_[size_t(i)];
        page.Create(self, i == 0 ? kShownLeft : kHiddenLeft, 480, 5685, 3780, {});
        // The page lies over the tab strip's body and does not paint over its frame.
        SetWindowLongW(page.hWnd(), GWL_STYLE, GetWindowLongW(page.hWnd(), GWL_STYLE) | WS_CLIPCHILDREN);
        SetWindowPos(page.hWnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        samples[i].frame.Create({this, page.hWnd()}, samples[i].left, samples[i].top, 2033, 2022,
                                L"Sample " + std::to_wstring(i + 1), true);
    }

    cmdOK.Create(self, L"OK", 2490, 4455, 1095, 375);
    cmdOK.OnClick = [this] { cmdOK_Click(); };
    cmdCancel.Create(self, L"Cancel", 3720, 4455, 1095, 375);
    cmdCancel.OnClick = [this] { cmdCancel_Click(); };
    SetCancelButton(&cmdCancel);
    cmdApply.Create(self, L"&Apply", 4920, 4455, 1095, 375);
    cmdApply.OnClick = [this] { cmdApply_Click(); };
}

void frmOptions::tbsOptions_Click() {
    const int selected = tbsOptions.SelectedIndex() - 1;
    for (int i = 0; i < tbsOptions.TabCount(); ++i) {
        forms::PictureBox& page = picOptions(i);
        page.SetLeft(i == selected ? kShownLeft : kHiddenLeft);
        page.SetEnabled(i == selected);
    }
}

void frmOptions::Form_KeyDown(int KeyCode, int Shift) {
    const int current = tbsOptions.SelectedIndex();
    const int count = tbsOptions.TabCount();
    if (KeyCode == VK_TAB && (Shift & 3) == 2)
        tbsOptions.SetSelectedIndex(current == count ? 1 : current + 1);
    else if (KeyCode == VK_TAB && (Shift & 3) == 3)
        tbsOptions.SetSelectedIndex(current == 1 ? count : current - 1);
}

void frmOptions::cmdOK_Click() {
    forms::MsgBox(L"Code goes here to set options and close dialog!", MB_OK);
    Unload();
}

void frmOptions::cmdApply_Click() { forms::MsgBox(L"Apply Code goes here to set options w/o closing dialog!", MB_OK); }

void frmOptions::cmdCancel_Click() { Unload(); }
