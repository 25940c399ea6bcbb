// The About box as designed, and its two buttons.
#include "windows/frmAbout.h"

#include "app/resources.h"

const wchar_t kDisclaimer[] =
    L"Grimplan may be copied and given to others freely, provided it is passed on whole and unchanged, with this "
    L"notice, and not sold. It comes without warranty of any kind: you use it at your own risk.";

frmAbout::frmAbout() {
    Design d;
    d.caption = L"About Grimplan";
    d.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    d.exStyle = WS_EX_DLGMODALFRAME;
    d.scale = forms::ScaleMode::Twips;
    // The client area holds the whole design: the artwork ends at 5865 and
    // the lower button at 3420. (As the outer size, the frame would cut off
    // the button and the artwork's right edge.)
    d.clientWidth = 5865;
    d.clientHeight = 3630;
    d.back = RGB(0xFF, 0xFF, 0xFF);
    d.centerOwner = true;
    d.showInTaskbar = false;
    SetDesign(d);
}

void frmAbout::InitializeComponent() {
    const forms::Parent self{this, hWnd()};
    forms::PictureBox::Options art;
    art.autoSize = true;
    art.back = RGB(0xC0, 0xC0, 0xC0);
    picIcon.Create(self, 120, 0, 5745, 2310, art);
    picIcon.SetPicture(LoadAsset(L"ABOUT"));

    // The etched separator: a grey line over a white one two pixels wide
    // (the grey one drawn last, so that the white one does not cover it).
    AddLine(240, 2445, 5657, 2445, RGB(0xFF, 0xFF, 0xFF), 2);
    AddLine(225, 2430, 5657, 2430, RGB(0x80, 0x80, 0x80), 1);

    lblDisclaimer.Create(self, kDisclaimer, 255, 2625, 3870, 825, {L"Arial Narrow", 8.25f, false});

    cmdOK.Create(self, L"OK", 4245, 2625, 1467, 345);
    SendMessageW(cmdOK.hWnd(), BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
    cmdOK.OnClick = [this] { cmdOK_Click(); };
    SetDefaultButton(&cmdOK);
    SetCancelButton(&cmdOK);

    cmdSysInfo.Create(self, L"&System Info...", 4260, 3075, 1452, 345);
    cmdSysInfo.OnClick = [this] { cmdSysInfo_Click(); };
}

void frmAbout::cmdOK_Click() { Unload(); }

void frmAbout::cmdSysInfo_Click() { StartSysInfo(); }
