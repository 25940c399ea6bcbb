// The toolbar: its twelve buttons as the control holds them, the image list's
// pictures, the tooltips, and the key dispatch with its error rule.
#include "tests/support/files.h"
#include "tests/support/main_window.h"

#include "app/resources.h"
#include "handles/owned.h"

#include <commctrl.h>

#include <stdexcept>

namespace {

// The expected state of one button. For a separator only the key, the style and the shown state
// are compared, so its image and enabled values have no effect.
struct ButtonRow {
    const wchar_t* key;
    const wchar_t* tooltip;
    bool separator;
    int image;      // position in the image list, from 1
    bool shown, enabled;
};

// Row i describes position i + 1. Separators take a position but no picture, so the two numbers
// drift apart: Print is at position 5 with picture 4, Undo at position 7 with picture 5.
const ButtonRow kButtons[12] = {
    {L"New", L"New", false, 1, true, true},         {L"Open", L"Open", false, 2, true, true},
    {L"Save", L"Save", false, 3, true, true},       {L"", L"", true, 0, false, false},
    {L"Print", L"Print", false, 4, false, false},   {L"", L"", true, 0, true, false},
    {L"Undo", L"Undo", false, 5, true, false},      {L"Redo", L"Redo", false, 6, false, false},
    {L"sep", L"", true, 0, false, false},           {L"Cut", L"Cut", false, 7, false, false},
    {L"Copy", L"Copy", false, 8, false, false},     {L"Paste", L"Paste", false, 9, false, false},
};


// A dialog service whose file dialogs fail with an exception.
class ThrowingDialogs : public ScriptedDialogs {
public:
    // Only the file dialogs fail; message boxes still go through the scripted base, so its record
    // shows whether an error was reported.
    bool File(HWND, const forms::FileDialogRequest&, std::wstring&) override {
        throw std::runtime_error("the dialog failed");
    }
};

} // namespace

class Toolbar : public MainWindowTest {
protected:
    HWND bar() const { return main->tbToolBar.hWnd(); }
    // Takes a position from 1, as the table and the toolbar class do; the control itself counts
    // from 0, hence the subtraction.
    TBBUTTON ButtonAt(int position) {
        TBBUTTON b = {};
        SendMessageW(bar(), TB_GETBUTTON, WPARAM(position - 1), reinterpret_cast<LPARAM>(&b));
        return b;
    }
    // A click as the toolbar control reports it to the window.
    void ClickButton(int position) {
        // The message goes straight to the window, so the control has no chance to hold back a
        // hidden or greyed button and the window's own handling must refuse it. SendMessageW
        // returns only after the handling is done, so a test can check the effect on its next
        // line.
        SendMessageW(main->hWnd(), WM_COMMAND, MAKEWPARAM(forms::Toolbar::kFirstId + position, BN_CLICKED),
                     reinterpret_cast<LPARAM>(bar()));
    }
    // Calls the handler with nothing but a key set, past the state check that ClickButton meets.
    // That allows keys that no button carries, and commands whose button is greyed.
    void RunKey(const wchar_t* key) {
        forms::Toolbar::Button b;
        b.key = key;
        main->tbToolBar_ButtonClick(b);
    }
};

TEST_F(Toolbar, HoldsTwelveButtonsByPositionWithTheirStartStates) {
    // Both counts are asserted before the loop, which asks for positions 1 to 12 and would
    // otherwise run past the buttons.
    ASSERT_EQ(SendMessageW(bar(), TB_BUTTONCOUNT, 0, 0), 12);
    ASSERT_EQ(main->tbToolBar.Count(), 12);
    for (int i = 1; i <= 12; ++i) {
        const ButtonRow& want = kButtons[i - 1];
        SCOPED_TRACE("button " + std::to_string(i));
        const TBBUTTON b = ButtonAt(i);
        EXPECT_EQ(main->tbToolBar.Buttons(i).key, want.key);
        EXPECT_EQ((b.fsStyle & BTNS_SEP) != 0, want.separator);
        EXPECT_EQ((b.fsState & TBSTATE_HIDDEN) == 0, want.shown);
        EXPECT_EQ((b.fsState & (TBSTATE_CHECKED | TBSTATE_PRESSED)), 0);   // none pressed
        // The rest has no meaning for a separator: its iBitmap holds a width and not a picture
        // index.
        if (want.separator) continue;
        EXPECT_EQ((b.fsState & TBSTATE_ENABLED) != 0, want.enabled);
        // The control numbers pictures from 0 and the table from 1, so Undo's picture 5 is index 4
        // here.
        EXPECT_EQ(b.iBitmap, want.image - 1);
        EXPECT_EQ(b.idCommand, forms::Toolbar::kFirstId + i);
    }
    // Docked over the full width under the menu bar, 28 pixels high.
    EXPECT_EQ(main->tbToolBar.Top(), 0);
    EXPECT_EQ(main->tbToolBar.Height(), 28);
    EXPECT_EQ(main->tbToolBar.Width(), main->ScaleWidth());
    // The reply packs the width into the low word and the height into the high word.
    const LRESULT size = SendMessageW(bar(), TB_GETBUTTONSIZE, 0, 0);
    EXPECT_EQ(LOWORD(size), 23);
    EXPECT_EQ(HIWORD(size), 22);
}

TEST_F(Toolbar, TooltipsAreTheButtonsTexts) {
    for (int i = 1; i <= 12; ++i) {
        if (kButtons[i - 1].separator) continue;
        // The structure starts zeroed, so a text pointer that is no longer null proves that the
        // window answered the request.
        NMTTDISPINFOW info = {};
        info.hdr.hwndFrom = reinterpret_cast<HWND>(SendMessageW(bar(), TB_GETTOOLTIPS, 0, 0));
        // A tooltip request names its button by command id, the same kFirstId plus position that a
        // click carries.
        info.hdr.idFrom = UINT_PTR(forms::Toolbar::kFirstId + i);
        info.hdr.code = TTN_GETDISPINFOW;
        SendMessageW(main->hWnd(), WM_NOTIFY, info.hdr.idFrom, reinterpret_cast<LPARAM>(&info));
        ASSERT_NE(info.lpszText, nullptr);
        EXPECT_STREQ(info.lpszText, kButtons[i - 1].tooltip);
    }
}

TEST_F(Toolbar, ImageListHoldsTheNinePicturesWithLightGreyTransparent) {
    HIMAGELIST images = reinterpret_cast<HIMAGELIST>(SendMessageW(bar(), TB_GETIMAGELIST, 0, 0));
    ASSERT_NE(images, nullptr);
    ASSERT_EQ(ImageList_GetImageCount(images), 9);
    int cx = 0, cy = 0;
    ImageList_GetIconSize(images, &cx, &cy);
    EXPECT_EQ(cx, 16);
    EXPECT_EQ(cy, 16);
    const forms::Picture strip = LoadAsset(L"UI_TOOLBAR");
    ASSERT_EQ(strip.Width(), 9 * 16);
    // Each picture drawn over magenta: light grey lets the magenta through,
    // every other pixel is the picture's own.
    auto target = forms::Bitmap::Create(16, 16, RGB(255, 0, 255));
    // Declared before the selection, the device context is destroyed after it, since locals go in
    // reverse order.
    handles::MemoryDC dc(CreateCompatibleDC(nullptr));
    handles::Selected s(dc.get(), target->handle());
    for (int image = 0; image < 9; ++image) {
        // A transparent draw leaves pixels untouched, so without this fill the previous picture
        // would show through the next one.
        target->fill(RGB(255, 0, 255));
        ImageList_Draw(images, image, dc.get(), 0, 0, ILD_TRANSPARENT);
        // GDI may batch its drawing, and the loop below reads the bitmap's memory directly, so the
        // batch has to be finished first.
        GdiFlush();
        int wrong = 0, grey = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                // The pictures lie side by side in the strip: column 3 of the third picture, index
                // 2, is strip column 2 * 16 + 3 = 35.
                const uint32_t source = strip.bitmap()->row(y)[image * 16 + x];
                const uint32_t want = source == 0xC0C0C0u ? 0xFF00FFu : source;
                grey += source == 0xC0C0C0u;
                // The mask drops the top byte, which is not part of the colour, before the
                // comparison.
                if ((target->row(y)[x] & 0xFFFFFF) != want) ++wrong;
            }
        EXPECT_EQ(wrong, 0) << "image " << image + 1;
        // The pixel comparison would also pass for a picture with no grey or with nothing but
        // grey, so the count must lie strictly between 0 and 256, which is 16 * 16.
        EXPECT_GT(grey, 0) << "image " << image + 1 << " has no transparent pixel";
        EXPECT_LT(grey, 256) << "image " << image + 1 << " is empty";
    }
}

TEST_F(Toolbar, KeysRunTheirCommandsExactlyAndCaseSensitively) {
    enum Effect { Nothing, Question, OpenDialog, SaveAsDialog, Undone };
    struct Case { const wchar_t* key; Effect effect; };
    // Beside the four keys that act, the table holds the keys of hidden buttons, other letter
    // cases, added spaces, a prefix and a longer name, so that a loose match of any of these kinds
    // fails.
    const Case cases[] = {
        {L"New", Question},   {L"Open", OpenDialog}, {L"Save", SaveAsDialog}, {L"Undo", Undone},
        {L"Print", Nothing},  {L"Redo", Nothing},    {L"Cut", Nothing},       {L"Copy", Nothing},
        {L"Paste", Nothing},  {L"new", Nothing},     {L"NEW", Nothing},       {L"open", Nothing},
        {L"SAVE", Nothing},   {L"undo", Nothing},    {L"Undo ", Nothing},     {L" Open", Nothing},
        {L"sep", Nothing},    {L"", Nothing},        {L"Save As", Nothing},   {L"Ne", Nothing},
    };
    const uint32_t blank = forms::ToPixel(GetSysColor(COLOR_WINDOW));
    for (const Case& c : cases) {
        SCOPED_TRACE("key \"" + Narrow(c.key) + "\"");
        // The service adds to these records, so they are emptied for each case and the sizes below
        // count one key's requests only.
        dialogs->messages.clear();
        dialogs->fileRequests.clear();
        dialogs->answers = {IDCANCEL};
        // This colour differs from the blank snapshot, which makes an Undo visible. The fill
        // itself writes no snapshot, so Undo still leads back to the start-up map.
        FillMap(RGB(7, 8, 9));
        RunKey(c.key);
        ASSERT_EQ(dialogs->messages.size(), c.effect == Question ? 1u : 0u);
        if (c.effect == Question) { EXPECT_EQ(dialogs->messages[0].title, L"New map"); }
        ASSERT_EQ(dialogs->fileRequests.size(), c.effect == OpenDialog || c.effect == SaveAsDialog ? 1u : 0u);
        if (c.effect == OpenDialog) { EXPECT_EQ(dialogs->fileRequests[0].title, L"Open"); }
        if (c.effect == SaveAsDialog) { EXPECT_EQ(dialogs->fileRequests[0].title, L"Save As"); }
        // Undo loads the blank start-up snapshot; nothing else touches the map.
        EXPECT_EQ(MapPixel(30, 30), c.effect == Undone ? blank : 0x070809u);
    }
}

TEST_F(Toolbar, ClicksOnlyShownEnabledButtons) {
    FillMap(RGB(7, 8, 9));
    // Had this click got through, it would have loaded the blank snapshot and replaced the fill,
    // which the pixel check below would show.
    ClickButton(frmMain::kUndoButton);   // Undo, greyed at start
    ClickButton(5);             // Print, hidden
    ClickButton(4);             // a separator
    EXPECT_EQ(MapPixel(30, 30), 0x070809u);
    EXPECT_TRUE(dialogs->messages.empty());
    dialogs->answers = {IDCANCEL};
    ClickButton(1);             // New
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text, L"Do you want gridlines on your new map?");
    // The stamp lands in the cell from (40, 20) to (59, 39), so the pixel (30, 30) read below lies
    // outside it and shows only what the fills and Undo do.
    Press(1, 45, 27);           // a snapshot of the map as it is
    FillMap(RGB(1, 1, 1));
    ClickButton(frmMain::kUndoButton);   // Undo, now available
    EXPECT_EQ(MapPixel(30, 30), 0x070809u);
    // Undo works once per snapshot: running it greys the button again.
    EXPECT_FALSE(UndoAvailable());
}

TEST_F(Toolbar, AnErrorThatEscapesACommandIsDropped) {
    ThrowingDialogs throwing;   // in place of the scripted service while it lives
    FillMap(RGB(7, 8, 9));
    EXPECT_NO_THROW(RunKey(L"Open"));
    // No file name is set yet, so Save goes through the Save As dialog and meets the same
    // exception.
    EXPECT_NO_THROW(RunKey(L"Save"));
    // The same failure by way of the window's message handling, where button 2 is Open.
    EXPECT_NO_THROW(ClickButton(2));
    // The window must outlive the dropped errors, with its map and caption as they were.
    EXPECT_TRUE(main->Loaded());
    EXPECT_TRUE(throwing.messages.empty());   // without a message
    EXPECT_EQ(MapPixel(30, 30), 0x070809u);
    EXPECT_EQ(main->Caption(), L"Grimplan");
}
