// The main window as designed: its place, its controls and their start states.
#include "app/fonts.h"
#include "app/frmMain.h"
#include "app/resources.h"
#include "rules/palette_table.h"

using forms::PictureBox;

// No control is created here: each needs the window handle as its parent, and InitializeComponent
// builds them from hWnd().
frmMain::frmMain() {
    Design d;
    d.caption = L"Grimplan";
    // WS_CLIPCHILDREN keeps the window's own painting from running over its child controls.
    d.style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
    d.scale = forms::ScaleMode::Pixels;
    // The canvas starts at 168 and is 617 wide, so it ends exactly at this width: 168 + 617 = 785.
    d.clientWidth = 785;
    d.clientHeight = 533;
    d.icon = LoadIconW(forms::App::Instance(), MAKEINTRESOURCEW(1));
    SetDesign(d);
    // Sets CurFrame1 and CurFrame2 to 1, over the zeros of their declarations, before a control
    // exists whose event could run.
    Form_Initialize();
}

frmMain::~frmMain() = default;

void frmMain::InitializeComponent() {
    const forms::Parent self{this, hWnd()};
    // The palette pictures decode on other threads while the window is built.
    AssetPreload palettePictures(PaletteResourceNames());
    CreateToolbar();
    CreateMenus();
    DockTop(&tbToolBar, 28);

    sbStatusBar.Create(self, kNarrow);
    sbStatusBar.SetSimpleText(kCreditNotice);
    // Form_Resize takes off 22 while this bar shows: its 18 plus the gap of 4 between the
    // toolbar's bottom at 28 and the canvas top at 32. A client height of 533 gives 533 - 28 - 22
    // = 483, so the canvas ends at 515, where the bar begins. Change these numbers together.
    DockBottom(&sbStatusBar, 18);

    PictureBox::Options canvas;
    canvas.border = true;
    canvas.back = GetSysColor(COLOR_WINDOW);
    canvas.pointer = forms::MousePointer::Cross;
    Canvas.Create(self, 168, 32, 617, 484, canvas);
    Canvas.OnMouseDown = [this](int b, int s, float x, float y) { Canvas_MouseDown(b, s, x, y); };
    Canvas.OnMouseMove = [this](int b, int s, float x, float y) { Canvas_MouseMove(b, s, x, y); };

    // Must come before CreateLeftPanel, which takes the face of WallButton from pbTilemode.
    CreateHiddenBoxes();
    CreateLeftPanel();
    // The workers never touch the picture cache; Wait joins them and enters their pictures on this
    // thread. A LoadAsset for a palette picture before this point would decode it a second time.
    palettePictures.Wait();
    CreatePalettes();
    CreateCustomPages();
    dlgCommonDialog.Owner = hWnd();

    // The clamp control is created with the window and reads its stored limits.
    const HRESULT hr = Tethrin1.Create();
    if (FAILED(hr)) FailLoad(TethrinHost::StartupError(hr));
}

void frmMain::CreateLeftPanel() {
    const forms::Parent self{this, hWnd()};
    const COLORREF rule = GetSysColor(COLOR_INACTIVECAPTION);
    AddLine(6, 32, 160, 32, rule);
    Label4.Create(self, L"Mode:", 8, 40, 41, 17, kBold);
    lbMode.Create(self, L"Tile", 8, 56, 33, 17, kNarrow);
    // The tile picture agrees with the "Tile" label beside it and with WallMode, which starts at
    // 0.
    WallButton.CreateGraphical(self, pbTilemode.GetPicture(), 56, 38, 35, 35);
    WallButton.SetToolTipText(L"Mode");
    WallButton.OnClick = [this] { WallButton_Click(); };
    AddLine(8, 80, 160, 80, rule);

    Label1.Create(self, L"Selected Tile:", 8, 87, 89, 17, kBold);
    Label2.Create(self, L"Floor", 8, 103, 94, 17, kNarrow);
    PictureBox::Options preview;
    // The 60 by 60 size is only the designed one; Form_Load sets the preview to 20 by 20 when it
    // puts the floor tile in.
    Picture1.Create(self, 93, 89, 60, 60, preview);
    Label6.Create(self, L"Big Tile", 106, 95, 49, 49, kNarrow);
    // The label lies over the area of Picture1, so it starts hidden to leave the preview clear.
    Label6.SetVisible(false);
    RotateLeft.CreateGraphical(self, LoadAsset(L"ROTATELEFT"), 7, 122, 28, 27);
    RotateLeft.SetToolTipText(L"Rotate Left");
    RotateLeft.OnClick = [this] { RotateLeft_Click(); };
    Rotate.CreateGraphical(self, LoadAsset(L"ROTATERIGHT"), 35, 122, 28, 27);
    Rotate.SetToolTipText(L"Rotate Right");
    Rotate.OnClick = [this] { Rotate_Click(); };
    AddLine(8, 155, 160, 155, rule);

    Label3.Create(self, L"Tileset:", 8, 165, 49, 17, kBold);
    TileSetSelector.Create(self, forms::ComboBox::Style::DropDownList, 50, 163, 110, kNarrow);
    TileSetSelector.SetHeight(23);
    // The order counts: Form_Load selects index 0, which is this entry.
    TileSetSelector.AddItem(L"Dazedadud Uvedavuzi");
    TileSetSelector.AddItem(L"TSR Original");
    TileSetSelector.OnClick = [this] { TileSetSelector_Click(); };
}

void frmMain::CreateHiddenBoxes() {
    const forms::Parent self{this, hWnd()};
    auto hidden = [&](PictureBox& box, int w, int h, const wchar_t* picture, COLORREF back = CLR_INVALID) {
        PictureBox::Options o;
        o.back = back;
        o.visible = false;
        box.Create(self, 0, 0, float(w), float(h), o);
        if (picture) box.SetPicture(LoadAsset(picture));
    };
    hidden(Picture2, 44, 44, nullptr);
    // Has no picture, only the system window colour, the same background that Canvas is given.
    hidden(pbclear, 25, 25, nullptr, GetSysColor(COLOR_WINDOW));
    hidden(pbTilemode, 33, 33, L"TILEMODE");
    hidden(pbWallmode, 33, 33, L"WALLMODE");
    hidden(pbDoormode, 33, 33, L"DOORMODE");
    struct Piece { PictureBox& box; const wchar_t* name; int w, h; };
    // The two pieces of a pair swap width and height: a wall is 4 by 22 upright and 22 by 4 lying.
    // Each row holds a reference, so the loop below creates the form's own boxes, not copies.
    const Piece pieces[] = {
        {pbwallvertical, L"PBWALLVERTICAL", 4, 22},     {pbwallhorizontal, L"PBWALLHORIZONTAL", 22, 4},
        {pbdoorvertical, L"PBDOORVERTICAL", 6, 16},     {pbdoorhorizontal, L"PBDOORHORIZONTAL", 16, 6},
        {pbsecretvertical, L"PBSECRETVERTICAL", 6, 16}, {pbsecrethorizontal, L"PBSECRETHORIZONTAL", 16, 6},
        {ptwallvertical, L"PTWALLVERTICAL", 4, 22},     {ptwallhorizontal, L"PTWALLHORIZONTAL", 22, 4},
        {ptdoorvertical, L"PTDOORVERTICAL", 6, 16},     {ptdoorhorizontal, L"PTDOORHORIZONTAL", 16, 6},
        {ptsecretvertical, L"PTSECRETVERTICAL", 6, 16}, {ptsecrethorizontal, L"PTSECRETHORIZONTAL", 16, 6},
    };
    for (const Piece& p : pieces) hidden(p.box, p.w, p.h, p.name);
}
