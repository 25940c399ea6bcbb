// Custom tiles: loading through the shared dialog, the file-name label,
// selection with the 60-pixel limit, the blank tile, failing loads, big tiles.
#include "tests/editing/editing.h"

#include "app/resources.h"

#include <cstring>
#include <vector>

namespace {
const wchar_t kFilter[] = L"Custom Tiles (*.bmp;*.jpg)|*.bmp;*.jpg";

// Any failed step ends in an empty string, so a null pointer never reaches the std::string
// constructor. The length comes from the resource, not from a terminator, because a JPEG may hold
// zero bytes. Resource memory belongs to the module and needs no release.
std::string ResourceBytes(const wchar_t* name) {
    HRSRC r = FindResourceW(nullptr, name, MAKEINTRESOURCEW(10));
    HGLOBAL g = r ? LoadResource(nullptr, r) : nullptr;
    const char* data = g ? static_cast<const char*>(LockResource(g)) : nullptr;
    return data ? std::string(data, SizeofResource(nullptr, r)) : std::string();
}
} // namespace

class CustomTiles : public EditingTest {
protected:
    // Loads a picture file into a set's custom box through the dialog.
    void Load(int set, const std::wstring& path) {
        // Queue the answer before the click: the click opens the dialog, which takes its file from
        // this list. An empty path stands for Cancel.
        dialogs->files.push_back(path);
        if (set == 0) main->LoadCustomButton.Click();
        else main->LoadCustomButtonTSR.Click();
    }
    forms::PictureBox& Box(int set) { return set == 0 ? main->Custom : main->CustomTSR; }
    forms::Label& FileLabel(int set) { return set == 0 ? main->lblCustom : main->lblCustomTSR; }
};

TEST_F(CustomTiles, PagesHoldTheirControlsAtTheirPlaces) {
    struct Case { forms::Frame& page; forms::CommandButton& load; forms::Label& heading; int set, boxLeft, boxHeight; };
    Case cases[] = {{main->Frame1(4), main->LoadCustomButton, main->Label5, 0, 0, 137},
                    {main->Frame2(2), main->LoadCustomButtonTSR, main->Label8, 1, 8, 105}};
    for (Case& c : cases) {
        auto place = [&](forms::Control& ctl) {
            RECT r;
            GetWindowRect(ctl.hWnd(), &r);
            // GetWindowRect gives screen coordinates, so the rectangle is mapped to the page's
            // client area, where 0 is the page's own edge. The count 2 treats the RECT as its two
            // corner points.
            MapWindowPoints(HWND_DESKTOP, c.page.hWnd(), reinterpret_cast<POINT*>(&r), 2);
            EXPECT_EQ(GetParent(ctl.hWnd()), c.page.hWnd());
            return r;
        };
        const RECT load = place(c.load), heading = place(c.heading), file = place(FileLabel(c.set)), box = place(Box(c.set));
        EXPECT_EQ(load.left, 0);
        EXPECT_EQ(load.top, 8);
        EXPECT_EQ(load.right - load.left, 65);
        EXPECT_EQ(load.bottom - load.top, 25);
        wchar_t caption[32];
        GetWindowTextW(c.load.hWnd(), caption, 32);
        EXPECT_EQ(std::wstring(caption), L"Load...");
        EXPECT_EQ(heading.top, 40);
        EXPECT_EQ(c.heading.Caption(), L"Current Custom Tile:");
        EXPECT_EQ(file.top, 56);
        EXPECT_EQ(FileLabel(c.set).Caption(), L"None");
        EXPECT_EQ(box.left, c.boxLeft);
        EXPECT_EQ(box.top, 72);
        EXPECT_EQ(Box(c.set).ScaleWidth(), 137);
        EXPECT_EQ(Box(c.set).ScaleHeight(), c.boxHeight);
    }
}

TEST_F(CustomTiles, LoadingAsksWithTitleAndFilterAndSelectsTheTile) {
    for (int set = 0; set < 2; ++set) {
        const std::string what = "tile set " + std::to_string(set);
        const std::wstring path = folder->file(L"tile" + std::to_wstring(set) + L".bmp");
        // The seed is 0x200000 for set 0 and 0x400000 for set 1, so a tile that landed in the
        // other set's box would not match.
        const forms::Picture tile = Pattern(30, 20, 0x200000 * uint32_t(set + 1));
        WriteBmp(tile, path);
        main->WallButton_Click();  // Wall Mode; loading returns to Tile Mode
        // Requests pile up over both passes, so the count is compared with the one before the
        // load. The ASSERT also keeps back() from reading an empty list.
        const size_t asked = dialogs->fileRequests.size();
        Load(set, path);
        ASSERT_EQ(dialogs->fileRequests.size(), asked + 1) << what;
        const forms::FileDialogRequest& r = dialogs->fileRequests.back();
        EXPECT_EQ(r.kind, forms::FileDialogKind::Open) << what;
        EXPECT_EQ(r.title, L"Load") << what;
        EXPECT_EQ(r.filter, kFilter) << what;
        EXPECT_FALSE(main->dlgCommonDialog.CancelError) << what;

        EXPECT_EQ(FileLabel(set).Caption(), L"tile" + std::to_wstring(set) + L".bmp") << what;
        EXPECT_EQ(Box(set).ScaleWidth(), 30) << what;   // the box takes the picture's size
        EXPECT_EQ(Box(set).ScaleHeight(), 20) << what;
        EXPECT_EQ(main->Label2.Caption(), L"Custom") << what;
        EXPECT_EQ(Status(), L"Custom tile selected") << what;
        EXPECT_TRUE(TileModeShown()) << what;
        EXPECT_EQ(main->Picture1.Width(), 30) << what;
        EXPECT_EQ(main->Picture1.Height(), 20) << what;
        // RGB puts red in the low byte, giving 0x030201, while the image's pixels hold red high;
        // hence 0x010203 below. One flat colour lets ChangedOutside catch any stray pixel.
        FillMap(RGB(1, 2, 3));
        // (45, 27) lies in the 20-pixel cell that starts at (40, 20): 45 / 20 is 2 and 27 / 20 is
        // 1. The stamp's top-left corner goes to the cell's corner, not to the mouse.
        Press(1, 45, 27);
        EXPECT_EQ(MapDiffers(tile, 40, 20, 30, 20), 0) << what;
        EXPECT_EQ(ChangedOutside(40, 20, 30, 20, 0x010203), 0) << what;
    }
}

TEST_F(CustomTiles, TheFileLabelShowsTheNameAfterTheLastBackslash) {
    WriteBytes(L"floor.jpg", ResourceBytes(L"PBFLOOR"));  // a JPEG, by a name without a backslash
    Load(0, L"floor.jpg");
    EXPECT_EQ(main->lblCustom.Caption(), L"floor.jpg");
    EXPECT_EQ(main->Custom.ScaleWidth(), 20);
    EXPECT_EQ(main->Custom.GetPicture().Width(), 20);

    CreateDirectoryW(L"sub.dir", nullptr);
    // The dot in the directory and the space in the name check that only the backslash cuts the
    // path.
    WriteBmp(Pattern(12, 12), folder->file(L"sub.dir\\a b.bmp"));
    Load(1, folder->file(L"sub.dir\\a b.bmp"));
    EXPECT_EQ(main->lblCustomTSR.Caption(), L"a b.bmp");
    EXPECT_EQ(main->lblCustom.Caption(), L"floor.jpg");  // the other set's label stays
    DeleteFileW(folder->file(L"sub.dir\\a b.bmp").c_str());
    RemoveDirectoryW(L"sub.dir");
}

TEST_F(CustomTiles, CancelAfterAnEarlierChoiceChangesNothing) {
    const std::wstring path = folder->file(L"first.bmp");
    WriteBmp(Pattern(25, 25), path);
    Load(0, path);
    // Another tile and then Wall Mode are chosen, so that a cancel wrongly treated as a load would
    // show: a load selects Custom and returns to Tile Mode.
    ClickAt(main->PaletteBox(L"pbbarrel")->hWnd(), 1, 1);
    const forms::Picture box = main->Custom.GetPicture(), preview = main->Picture1.GetPicture();
    const std::wstring status = Status();
    main->WallButton_Click();

    dialogs->files.push_back(L"");  // cancelled
    main->LoadCustomButton.Click();
    EXPECT_EQ(dialogs->fileRequests.back().fileName, path);  // the name left from the earlier choice
    EXPECT_TRUE(main->Custom.GetPicture() == box);
    EXPECT_EQ(main->lblCustom.Caption(), L"first.bmp");
    EXPECT_EQ(main->Label2.Caption(), L"Barrel");
    EXPECT_TRUE(main->Picture1.GetPicture() == preview);
    EXPECT_EQ(main->Picture1.Width(), 20);
    // WallMode reads -1 when on and 0 when off, so compare with these values and not with true.
    EXPECT_EQ(main->WallMode, -1);
    EXPECT_EQ(Status(), L"Wall Mode selected");
    EXPECT_TRUE(dialogs->messages.empty());
}

TEST_F(CustomTiles, TilesOver60PixelsShowBigTileInsteadOfThePreview) {
    struct Case { int w, h; bool big; };
    // The limit holds for each side alone: 60 x 60 still shows, 61 x 10 fails by width and 10 x 61
    // by height. 1 x 1 comes after two big tiles to prove that a load also brings the preview
    // back.
    const Case cases[] = {{60, 60, false}, {61, 10, true}, {10, 61, true}, {1, 1, false}, {100, 30, true}};
    for (const Case& c : cases) {
        const std::string what = std::to_string(c.w) + " x " + std::to_string(c.h);
        const forms::Picture tile = Pattern(c.w, c.h);
        WriteBmp(tile, L"t.bmp");
        Load(1, L"t.bmp");
        EXPECT_EQ(main->Picture1.Visible(), !c.big) << what;
        EXPECT_EQ(main->Label6.Visible(), c.big) << what;
        EXPECT_EQ(main->Label6.Caption(), L"Big Tile") << what;
        // The stamp is the whole picture, not cut down to the preview.
        EXPECT_EQ(main->Picture1.Width(), c.w) << what;
        EXPECT_EQ(main->Picture1.Height(), c.h) << what;
        FillMap(RGB(1, 2, 3));
        Press(1, 5, 5);
        EXPECT_EQ(MapDiffers(tile, 0, 0, c.w, c.h), 0) << what;
        EXPECT_EQ(ChangedOutside(0, 0, c.w, c.h, 0x010203), 0) << what;
    }
    // A palette tile brings the preview back.
    ClickAt(main->PaletteBox(L"ptbed")->hWnd(), 1, 1);
    EXPECT_TRUE(main->Picture1.Visible());
    EXPECT_FALSE(main->Label6.Visible());
    EXPECT_EQ(main->Picture1.Width(), 39);
    EXPECT_EQ(main->Picture1.Height(), 19);
    int wrong = 0;
    const forms::Picture bed = main->PaletteBox(L"ptbed")->GetPicture();
    for (int y = 0; y < 19; ++y)
        for (int x = 0; x < 39; ++x) wrong += PixelOf(main->Picture1, x, y) != PixelOf(bed, x, y);
    EXPECT_EQ(wrong, 0);
}

TEST_F(CustomTiles, AnEmptyBoxGivesABlankTileOfItsDesignSize) {
    const uint32_t face = forms::ToPixel(GetSysColor(COLOR_BTNFACE));
    struct Case { int set, w, h; };
    for (const Case& c : {Case{0, 137, 137}, Case{1, 137, 105}}) {
        const std::string what = "tile set " + std::to_string(c.set);
        main->WallButton_Click();
        // The message goes straight to the box's window, so it works although the box's page is
        // not the one showing.
        ClickAt(Box(c.set).hWnd(), 5, 5);
        EXPECT_EQ(main->Label2.Caption(), L"Custom") << what;
        EXPECT_EQ(Status(), L"Custom tile selected") << what;
        EXPECT_TRUE(TileModeShown()) << what;
        EXPECT_EQ(main->Picture1.Width(), c.w) << what;
        EXPECT_EQ(main->Picture1.Height(), c.h) << what;
        EXPECT_FALSE(main->Picture1.Visible()) << what;
        EXPECT_TRUE(main->Label6.Visible()) << what;
        FillMap(RGB(1, 2, 3));
        Press(1, 5, 5);
        EXPECT_EQ(ChangedOutside(0, 0, c.w, c.h, 0x010203), 0) << what;
        // ChangedOutside ignores the inside of the rectangle. This count covers it: the blank tile
        // must paint its whole area in the button-face colour, not leave the map as it was.
        int notFace = 0;
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) notFace += MapPixel(x, y) != face;
        EXPECT_EQ(notFace, 0) << what;
    }
}

TEST_F(CustomTiles, AFailingLoadSaysWhyAndLeavesEverythingAsItWas) {
    WriteBmp(Pattern(25, 25), L"good.bmp");
    Load(0, L"good.bmp");
    // The selected tile, the custom tile and the mode all differ from what a successful load would
    // leave, so even a partly applied load shows below.
    ClickAt(main->PaletteBox(L"pbcrates")->hWnd(), 1, 1);
    main->WallButton_Click();
    const forms::Picture box = main->Custom.GetPicture(), preview = main->Picture1.GetPicture();

    // A BMP header that claims 100000 x 100000 pixels in a file of 60 bytes.
    std::string huge(60, '\0');
    const uint8_t header[] = {'B', 'M', 60, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0, 0,
                              0xA0, 0x86, 0x01, 0, 0xA0, 0x86, 0x01, 0, 1, 0, 24, 0};
    huge.replace(0, sizeof(header), reinterpret_cast<const char*>(header), sizeof(header));
    WriteBytes(L"huge.bmp", huge);
    // A real BMP far wider than any picture the program takes.
    const std::string wide = [] {
        auto b = forms::Bitmap::Create(16000, 2, 0);
        std::vector<uint8_t> bytes = forms::EncodeBmp(*b);
        // A row takes 20000 * 3 = 60000 bytes, already a multiple of 4, so the file is 54 + 60000
        // * 2 = 120054 bytes. Growing it to that size keeps the pixel data complete, which leaves
        // the width as the reason to refuse it.
        const uint32_t width = 20000, size = uint32_t(54 + ((20000 * 3 + 3) & ~3) * 2);
        bytes.resize(size);
        // The width sits at offset 18 and the file size at offset 2 of a BMP. memcpy writes them
        // because neither offset is a multiple of 4.
        std::memcpy(&bytes[18], &width, 4);
        std::memcpy(&bytes[2], &size, 4);
        return std::string(bytes.begin(), bytes.end());
    }();
    WriteBytes(L"wide.bmp", wide);
    // A JPEG whose frame header claims 60000 x 60000 pixels.
    std::string jpeg = ResourceBytes(L"PBFLOOR");
    const size_t frame = jpeg.find("\xFF\xC0");
    // Without this stop, npos + 5 would wrap to 4 and the next line would patch the wrong bytes.
    ASSERT_NE(frame, std::string::npos);
    // After the two marker bytes come a two-byte length and one byte of precision, so height and
    // width start at offset 5. Both are big-endian: 0xEA60 is 60000.
    jpeg.replace(frame + 5, 4, "\xEA\x60\xEA\x60");
    WriteBytes(L"huge.jpg", jpeg);
    WriteBytes(L"text.bmp", "This is not a picture.\r\n");
    const std::string good = [] {
        std::vector<uint8_t> b = forms::EncodeBmp(*Pattern(40, 40).bitmap());
        return std::string(b.begin(), b.end());
    }();
    // The header survives and still promises 40 x 40 pixels, but half of the file is gone.
    WriteBytes(L"cut.bmp", good.substr(0, good.size() / 2));
    WriteBytes(L"empty.bmp", "");

    for (const wchar_t* name : {L"missing.bmp", L"text.bmp", L"cut.bmp", L"empty.bmp", L"huge.bmp", L"wide.bmp", L"huge.jpg"}) {
        const std::string what = Narrow(name);
        dialogs->messages.clear();
        Load(0, name);
        ASSERT_EQ(dialogs->messages.size(), 1u) << what;
        EXPECT_NE(dialogs->messages[0].text.find(name), std::wstring::npos) << what;
        EXPECT_TRUE(dialogs->messages[0].style & MB_ICONERROR) << what;
        EXPECT_TRUE(main->Custom.GetPicture() == box) << what;
        EXPECT_EQ(main->Custom.ScaleWidth(), 25) << what;
        EXPECT_EQ(main->lblCustom.Caption(), L"good.bmp") << what;
        EXPECT_EQ(main->Label2.Caption(), L"Crates") << what;
        EXPECT_TRUE(main->Picture1.GetPicture() == preview) << what;
        // 40 is the width of the crates tile; the custom tile would give 25.
        EXPECT_EQ(main->Picture1.Width(), 40) << what;
        EXPECT_EQ(main->WallMode, -1) << what;
    }
}

TEST_F(CustomTiles, AVeryLargePictureLoadsStampsAndTurns) {
    const int w = 6000, h = 2500;
    const forms::Picture tile = Pattern(w, h);
    WriteBmp(tile, L"large.bmp");
    Load(0, L"large.bmp");
    // The message after << is evaluated only when the assertion fails, so messages[0] exists
    // whenever it is read.
    ASSERT_TRUE(dialogs->messages.empty()) << Narrow(dialogs->messages[0].text);
    EXPECT_EQ(main->Picture1.Width(), w);
    EXPECT_EQ(main->Picture1.Height(), h);
    EXPECT_TRUE(main->Label6.Visible());
    FillMap(RGB(1, 2, 3));
    Press(1, 5, 5);
    EXPECT_EQ(MapDiffers(tile, 0, 0, w, h), 0);

    main->Rotate_Click();
    ASSERT_TRUE(dialogs->messages.empty()) << Narrow(dialogs->messages[0].text);
    EXPECT_EQ(main->Picture1.Width(), h);
    EXPECT_EQ(main->Picture1.Height(), w);
    EXPECT_EQ(main->Custom.ScaleWidth(), h);
    EXPECT_EQ(main->Custom.ScaleHeight(), w);
    EXPECT_TRUE(main->Label6.Visible());
    // Repainted, so that pixels of the unturned stamp cannot pass for the new one.
    FillMap(RGB(1, 2, 3));
    Press(1, 5, 5);
    // Turned right, pixel (x, y) of the map is pixel (y, h - 1 - x) of the tile.
    int wrong = 0;
    // Samples every seventh row and fifth column, 69 x 123 = 8487 pixels. At (0, 0) the map must
    // show tile pixel (0, 2499), the bottom-left corner, which a right turn brings to the top
    // left.
    for (int y = 0; y < 480; y += 7)
        for (int x = 0; x < 613; x += 5) wrong += MapPixel(x, y) != PixelOf(tile, y, h - 1 - x);
    EXPECT_EQ(wrong, 0);
}
