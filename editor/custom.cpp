// Custom tiles: one picture of the user's per tile set, on the set's "Custom" page.
#include "app/fonts.h"
#include "app/frmMain.h"
#include "editor/paths.h"

namespace {
constexpr int BigTileLimit = 60;
} // namespace

void frmMain::CreateCustomPages() {
    struct Page {
        forms::Frame& frame;
        forms::CommandButton& load;
        forms::Label& heading;
        forms::Label& file;
        forms::PictureBox& box;
        float boxLeft, boxWidth, boxHeight;
        int set;
    };
    Page pages[] = {
        {Frame1(4), LoadCustomButton, Label5, lblCustom, Custom, 0, 137, 137, 0},
        {Frame2(2), LoadCustomButtonTSR, Label8, lblCustomTSR, CustomTSR, 8, 137, 105, 1},
    };
    for (Page& p : pages) {
        const forms::Parent parent = p.frame.AsParent();
        p.load.Create(parent, L"Load...", 0, 8, 65, 25);
        p.load.OnClick = [this, set = p.set] { LoadCustomTile(set); };
        p.heading.Create(parent, L"Current Custom Tile:", 0, 40, 129, 17, kBold);
        p.file.Create(parent, L"None", 0, 56, 97, 17, kNarrow);
        forms::PictureBox::Options o;
        o.autoSize = true;
        p.box.Create(parent, p.boxLeft, 72, p.boxWidth, p.boxHeight, o);
        p.box.OnClick = [this, set = p.set] { SelectCustomTile(set); };
    }
}

void frmMain::LoadCustomButton_Click() { LoadCustomTile(0); }
void frmMain::LoadCustomButtonTSR_Click() { LoadCustomTile(1); }
void frmMain::Custom_Click() { SelectCustomTile(0); }
void frmMain::CustomTSR_Click() { SelectCustomTile(1); }

void frmMain::LoadCustomTile(int set) {
    dlgCommonDialog.DialogTitle = L"Load";
    dlgCommonDialog.CancelError = false;
    dlgCommonDialog.Filter = L"Custom Tiles (*.bmp;*.jpg)|*.bmp;*.jpg";
    if (!dlgCommonDialog.ShowOpen()) return;
    const std::wstring path = dlgCommonDialog.FileName;
    std::wstring error;
    const forms::Picture tile = forms::LoadPicture(path, error);
    if (tile.empty()) {
        forms::MsgBox(error, MB_OK | MB_ICONERROR);
        return;
    }
    (set == 0 ? Custom : CustomTSR).SetPicture(tile);
    (set == 0 ? lblCustom : lblCustomTSR).SetCaption(FileNamePart(path));
    SelectCustomTile(set);
}

void frmMain::SelectCustomTile(int set) {
    forms::PictureBox& box = set == 0 ? Custom : CustomTSR;
    Label2.SetCaption(L"Custom");
    const bool big = box.ScaleWidth() > BigTileLimit || box.ScaleHeight() > BigTileLimit;
    Picture1.SetVisible(!big);
    Label6.SetVisible(big);
    // The preview takes the whole picture at its full size: sized first, so
    // that its image holds all of a picture larger than the preview was.
    // An empty box gives a blank tile of its size in the preview's colour.
    Picture1.SetWidth(float(box.ScaleWidth()));
    Picture1.SetHeight(float(box.ScaleHeight()));
    Picture1.SetPicture(box.GetPicture());
    SetStatusText(Label2.Caption() + L" tile selected");
    ReturnToTileMode();
}
