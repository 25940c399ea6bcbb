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

    // A box's margin reaches into the next slots; each box lies in front of
    // those before it in the table, so that no margin hides a tile's picture.
    // The window system puts each new child behind its siblings, so the boxes
    // are made from the last to the first: the order comes with no call to
    // move each box to the front (the pages hold nothing else yet).
    paletteBoxes_.clear();
    paletteBoxes_.resize(kPaletteSize);
    forms::PictureBox::Options options;
    options.inFront = false;
    for (size_t i = kPaletteSize; i-- > 0;) {
        const TileEntry& e = kPalette[i];
        forms::Frame& page = e.SetIndex == 0 ? Frame1(e.FrameIndex) : Frame2(e.FrameIndex);
        auto box = std::make_unique<forms::PictureBox>();
        box->Create(page.AsParent(), float(e.Left), float(e.Top), float(e.BoxWidth), float(e.BoxHeight), options);
        std::wstring resource = e.BoxName;
        for (auto& c : resource) c = static_cast<wchar_t>(std::towupper(c));
        box->SetPicture(LoadAsset(resource.c_str()));
        box->SetToolTipText(e.TileName);
        box->OnClick = [this, &e] { SelectPaletteTile(e); };
        paletteBoxes_[i] = std::move(box);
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

namespace {
// Shows page k of a tab strip and hides the page shown before it.
template <class Pages>
void ShowPage(int k, int16_t& current, Pages page) {
    if (k == current) return;
    page(k).SetVisible(true);
    page(current).SetVisible(false);
    current = static_cast<int16_t>(k);
}
} // namespace

void frmMain::TabStrip1_Click() {
    ShowPage(TabStrip1.SelectedIndex(), CurFrame1, [this](int i) -> forms::Frame& { return Frame1(i); });
}

void frmMain::TabStrip2_Click() {
    ShowPage(TabStrip2.SelectedIndex(), CurFrame2, [this](int i) -> forms::Frame& { return Frame2(i); });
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
