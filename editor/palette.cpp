// The palettes: the tile set selector, the tab strips and their pages, and the
// palette boxes that select a tile.
#include "app/fonts.h"
#include "app/frmMain.h"
#include "app/resources.h"
#include "rules/palette_table.h"

#include <cwctype>
#include <string>

void frmMain::CreatePalettes() {
    const forms::Parent self{this, hWnd()};
    TabStrip1.Create(self, {L"Tiles", L"Furniture", L"Various", L"Custom"}, 8, 192, 154, 225, kNarrow);
    TabStrip1.OnClick = [this] { TabStrip1_Click(); };
    TabStrip2.Create(self, {L"Tiles", L"Custom"}, 9, 192, 154, 225, kNarrow);
    TabStrip2.OnClick = [this] { TabStrip2_Click(); };
    // Four captions in 154 pixels: one row of tabs, no scroll arrows.
    TabStrip1.SetTabPadding(3, 3);
    TabStrip2.SetTabPadding(3, 3);
    for (int i = 1; i <= 4; ++i) Frame1(i).Create(self, 16, 232, i == 1 ? 142.0f : 145.0f, 177);
    Frame2(1).Create(self, 16, 224, 142, 185);
    Frame2(2).Create(self, 16, 224, 145, 185);

    paletteBoxes_.clear();
    for (const TileEntry& e : kPalette) {
        forms::Frame& page = e.SetIndex == 0 ? Frame1(e.FrameIndex) : Frame2(e.FrameIndex);
        auto box = std::make_unique<forms::PictureBox>();
        box->Create(page.AsParent(), float(e.Left), float(e.Top), float(e.BoxWidth), float(e.BoxHeight), {});
        std::wstring resource = e.BoxName;
        for (auto& c : resource) c = static_cast<wchar_t>(std::towupper(c));
        box->SetPicture(LoadAsset(resource.c_str()));
        box->SetToolTipText(e.TileName);
        box->OnClick = [this, &e] { SelectPaletteTile(e); };
        // A box's margin reaches into the next slots; each box lies in front
        // of those before it (a picture box is made on top of its siblings),
        // so that no margin hides a tile's picture.
        paletteBoxes_.push_back(std::move(box));
    }
}

forms::PictureBox* frmMain::PaletteBox(const std::wstring& boxName) {
    for (size_t i = 0; i < kPaletteSize; ++i)
        if (boxName == kPalette[i].BoxName) return paletteBoxes_[i].get();
    return nullptr;
}

void frmMain::SelectPaletteTile(const TileEntry& e) {
    Label2.SetCaption(e.TileName);
    Picture1.SetPicture(PaletteBox(e.BoxName)->GetPicture());
    Picture1.SetWidth(float(e.StampWidth));
    Picture1.SetHeight(float(e.StampHeight));
    TileSelected();
}

void frmMain::TabStrip1_Click() {
    const int k = TabStrip1.SelectedIndex();
    if (k == CurFrame1) return;
    Frame1(k).SetVisible(true);
    Frame1(CurFrame1).SetVisible(false);
    CurFrame1 = static_cast<int16_t>(k);
}

void frmMain::TabStrip2_Click() {
    const int k = TabStrip2.SelectedIndex();
    if (k == CurFrame2) return;
    Frame2(k).SetVisible(true);
    Frame2(CurFrame2).SetVisible(false);
    CurFrame2 = static_cast<int16_t>(k);
}

void frmMain::TileSetSelector_Click() {
    switch (TileSetSelector.ListIndex()) {
    case 0:
        TabStrip1.Repaint();
        TabStrip1.SetVisible(true);
        for (int i = 1; i <= 4; ++i) Frame1(i).SetVisible(i == CurFrame1);
        TabStrip2.SetVisible(false);
        Frame2(1).SetVisible(false);
        Frame2(2).SetVisible(false);
        break;
    case 1:
        TabStrip1.SetVisible(false);
        for (int i = 1; i <= 4; ++i) Frame1(i).SetVisible(false);
        TabStrip2.SetVisible(true);
        for (int i = 1; i <= 2; ++i) Frame2(i).SetVisible(i == CurFrame2);
        break;
    default:
        break;
    }
}
