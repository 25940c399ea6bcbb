#pragma once
// The main window: the map editor. Declared once here; its handlers live in
// the file of their subject (app/ for the shell, editor/ for editing).
#include "app/main_menu.h"
#include "app/tethrin_host.h"
#include "forms/bars.h"
#include "forms/controls.h"
#include "forms/dialogs.h"
#include "forms/form.h"
#include "forms/menu.h"
#include "forms/picturebox.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct TileEntry;

using MainMenuBar = forms::KeyedMenuBar<MainMenu>;

class frmMain : public forms::Form {
public:
    frmMain();
    ~frmMain() override;

    // Controls, as designed.
    MainMenuBar menu;
    forms::Toolbar tbToolBar;
    forms::StatusBar sbStatusBar;
    forms::PictureBox Canvas;
    forms::CommonDialog dlgCommonDialog;
    TethrinHost Tethrin1;

    forms::Label Label4, lbMode, Label1, Label2, Label6, Label3;
    forms::CommandButton WallButton, RotateLeft, Rotate;
    forms::PictureBox Picture1;
    forms::ComboBox TileSetSelector;
    forms::TabStrip TabStrip1, TabStrip2;
    forms::Frame& Frame1(int index) { return frame1_.at(size_t(index - 1)); }   // pages 1 to 4 of tile set 0
    forms::Frame& Frame2(int index) { return frame2_.at(size_t(index - 1)); }   // pages 1 and 2 of tile set 1

    // The palette boxes, one per row of the palette table.
    forms::PictureBox& PaletteBox(size_t row) { return *paletteBoxes_.at(row); }
    forms::PictureBox* PaletteBox(const std::wstring& boxName);

    // The custom tile pages.
    forms::CommandButton LoadCustomButton, LoadCustomButtonTSR;
    forms::Label Label5, Label8, lblCustom, lblCustomTSR;
    forms::PictureBox Custom, CustomTSR;

    // Hidden picture boxes.
    forms::PictureBox Picture2, pbclear, pbTilemode, pbWallmode, pbDoormode;
    forms::PictureBox pbwallvertical, pbwallhorizontal, pbdoorvertical, pbdoorhorizontal, pbsecretvertical,
        pbsecrethorizontal;
    forms::PictureBox ptwallvertical, ptwallhorizontal, ptdoorvertical, ptdoorhorizontal, ptsecretvertical,
        ptsecrethorizontal;

    // Form-level state.
    int16_t CurFrame1 = 0;
    int16_t CurFrame2 = 0;
    int16_t WallMode = 0;     // true = -1
    int16_t DoorMode = 0;
    int16_t HasFileName = 0;
    std::wstring MapFileName;

    // Events of the window.
    void Form_Initialize();
    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload(int& cancel) override;

    // Drawing surface.
    void Canvas_MouseDown(int Button, int Shift, float X, float Y);
    void Canvas_MouseMove(int Button, int Shift, float X, float Y);

    // Modes and selection.
    void WallButton_Click();
    void TileSelected();
    void ReturnToTileMode();

    // Palettes and tile sets.
    void SelectPaletteTile(const TileEntry& entry);   // the Click of every palette box
    void TabStrip1_Click();
    void TabStrip2_Click();
    void TileSetSelector_Click();

    // Custom tiles.
    void LoadCustomButton_Click();
    void LoadCustomButtonTSR_Click();
    void Custom_Click();
    void CustomTSR_Click();

    // Rotation.
    void Rotate_Click();
    void RotateLeft_Click();

    // Map files, New and Undo.
    void mnuFileNew_Click();
    void mnuFileOpen_Click();
    void mnuFileSave_Click();
    void mnuFileSaveAs_Click();
    void mnuEditUndo_Click();

    // The remaining commands of the menus and the toolbar.
    void mnuFileClose_Click() {}
    void mnuFilePageSetup_Click();
    void mnuFilePrintPreview_Click() {}
    void mnuFilePrint_Click() {}
    void mnuFileExit_Click();
    void mnuEditRedo_Click() {}
    void mnuEditCut_Click() {}
    void mnuEditCopy_Click() {}
    void mnuEditPaste_Click() {}
    void mnuViewToolbar_Click() {}
    void mnuViewStatusBar_Click();
    void mnuViewRefresh_Click();
    void mnuViewWebBrowser_Click();
    void mnuToolsOptions_Click();
    void mnuHelpContents_Click();
    void mnuHelpSearchForHelpOn_Click();
    void mnuHelpAbout_Click();
    void tbToolBar_ButtonClick(const forms::Toolbar::Button& Button);

    // The status line and the Undo availability, which the command surface owns.
    void SetStatusText(const std::wstring& text);
    void SetUndoAvailable(bool on);

    // The undo snapshot, written at load and before each press that draws.
    // Returns false when it cannot be written: drawing is then blocked, told
    // once in a message box and at each stopped press on the status line.
    bool WriteSnapshot(bool press);
    static const wchar_t* const kUndoFile;
    static const int kUndoButton;   // the toolbar's Undo, by position from 1

    // The help file of the program; there is none.
    std::wstring HelpFile;

protected:
    void InitializeComponent() override;

private:
    void CreateLeftPanel();
    void CreatePalettes();
    void CreateCustomPages();
    void CreateHiddenBoxes();
    void CreateMenus();
    void CreateToolbar();
    void ShowHelpMessage(UINT command);
    // The engine's branches return false when a press stopped because its
    // snapshot could not be written.
    void CanvasEvent(int Button, float X, float Y, bool press);
    bool StampOrErase(int Button, float X, float Y, bool press);
    bool DrawWallOrDoor(int Button, float X, float Y, bool press, bool wallMode);
    void LoadCustomTile(int set);
    void SelectCustomTile(int set);
    void Turn(bool clockwise);

    std::array<forms::Frame, 4> frame1_;
    std::array<forms::Frame, 2> frame2_;
    std::vector<std::unique_ptr<forms::PictureBox>> paletteBoxes_;
    bool snapshotBlocked_ = false;
    std::wstring blockedStatus_;      // the status text of the last stopped press
    std::wstring statusBeforeBlock_;  // what the status line said before it
};
