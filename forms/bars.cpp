/*
 * Wraps the common controls toolbar and status bar as Controls. The toolbar keeps its own record
 * of the buttons beside the window's, and a button's position, counted from 1, links the two
 * through its command id. Clicks and tooltip requests arrive by way of Control::Route, are turned
 * back into a position and answered from that record. Create has to run before the other methods
 * that send messages, since they need the window.
 */
#include "forms/bars.h"

#include "forms/form.h"

#include <commctrl.h>

namespace forms {

void Toolbar::Create(const Parent& p, const Picture& strip, int imageSize, COLORREF transparent,
                     const std::vector<Button>& buttons, int buttonWidth, int buttonHeight) {
    buttons_ = buttons;
    CreateWindowIn(p, TOOLBARCLASSNAMEW, L"",
                   WS_VISIBLE | WS_CLIPSIBLINGS | CCS_NORESIZE | CCS_NOPARENTALIGN | CCS_NODIVIDER | TBSTYLE_FLAT |
                       TBSTYLE_TOOLTIPS,
                   0, 0, 0, 100, float(buttonHeight + 6));
    // The control has to know the structure size before any button is added.
    SendMessageW(hwnd_, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    if (const Bitmap* bmp = strip.bitmap()) {
        // The member owns the list, since the toolbar only borrows the handle. A strip 160 wide
        // with images of 16 makes room for 10.
        images_.reset(ImageList_Create(imageSize, imageSize, ILC_COLOR24 | ILC_MASK, bmp->width() / imageSize, 0));
        // The image list keeps its own copy; the mask comes from the colour.
        auto copy = bmp->clone();
        if (copy) ImageList_AddMasked(images_.get(), copy->handle(), transparent);
        SendMessageW(hwnd_, TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images_.get()));
    }
    SendMessageW(hwnd_, TB_SETBITMAPSIZE, 0, MAKELPARAM(imageSize, imageSize));
    SendMessageW(hwnd_, TB_SETBUTTONSIZE, 0, MAKELPARAM(buttonWidth, buttonHeight));
    std::vector<TBBUTTON> tb(buttons_.size());
    for (size_t i = 0; i < buttons_.size(); ++i) {
        const Button& b = buttons_[i];
        // For a separator this field is its width in pixels. For a button it is the image counted
        // from 0, so image 3 becomes 2.
        tb[i].iBitmap = b.separator ? 6 : b.image - 1;
        // Separators use up an id too, so that id minus kFirstId is the position: the first entry
        // gets 4001.
        tb[i].idCommand = kFirstId + static_cast<int>(i) + 1;
        tb[i].fsState = static_cast<BYTE>((b.enabled ? TBSTATE_ENABLED : 0) | (b.visible ? 0 : TBSTATE_HIDDEN));
        tb[i].fsStyle = b.separator ? BTNS_SEP : BTNS_BUTTON;
        tb[i].iString = -1;
    }
    SendMessageW(hwnd_, TB_ADDBUTTONSW, tb.size(), reinterpret_cast<LPARAM>(tb.data()));
    // The tooltips ask the toolbar's parent for their texts; route them here.
    if (HWND tips = reinterpret_cast<HWND>(SendMessageW(hwnd_, TB_GETTOOLTIPS, 0, 0)))
        SetPropW(tips, L"forms.Control", this);
}

void Toolbar::SetEnabled(int index, bool on) {
    // A position outside 1 to Count() throws here, before the window is told anything.
    buttons_.at(size_t(index - 1)).enabled = on;
    SendMessageW(hwnd_, TB_ENABLEBUTTON, kFirstId + index, MAKELPARAM(on ? TRUE : FALSE, 0));
}

void Toolbar::SetVisible(int index, bool on) {
    buttons_.at(size_t(index - 1)).visible = on;
    SendMessageW(hwnd_, TB_HIDEBUTTON, kFirstId + index, MAKELPARAM(on ? FALSE : TRUE, 0));
}

bool Toolbar::IsEnabled(int index) const {
    return SendMessageW(hwnd_, TB_ISBUTTONENABLED, kFirstId + index, 0) != 0;
}

bool Toolbar::OnCommand(WPARAM w, LPARAM) {
    // Id 4003 gives position 3. Ids out of range return false, which leaves the command to others.
    const int index = LOWORD(w) - kFirstId;
    if (index < 1 || index > Count()) return false;
    const Button& b = buttons_[size_t(index - 1)];
    // Only shown, enabled buttons click; separators never do.
    if (!b.separator && b.visible && b.enabled && OnButtonClick) OnButtonClick(b);
    return true;
}

bool Toolbar::OnNotify(NMHDR* n, LRESULT&) {
    if (n->code != TTN_GETDISPINFOW) return false;
    auto* info = reinterpret_cast<NMTTDISPINFOW*>(n);
    const int index = static_cast<int>(n->idFrom) - kFirstId;
    // The tooltip reads the text through this pointer after the call, so it must point into
    // buttons_ and not at a temporary.
    if (index >= 1 && index <= Count()) info->lpszText = const_cast<wchar_t*>(buttons_[size_t(index - 1)].tooltip.c_str());
    return true;
}

void StatusBar::Create(const Parent& p, const Font& font) {
    CreateWindowIn(p, STATUSCLASSNAMEW, L"", WS_VISIBLE | WS_CLIPSIBLINGS | CCS_NORESIZE | CCS_NOPARENTALIGN, 0, 0, 0,
                   100, 18);
    SetFont(font);
    // Simple mode shows one undivided text, the one that SB_SIMPLEID addresses in SetSimpleText.
    SendMessageW(hwnd_, SB_SIMPLE, TRUE, 0);
}

void StatusBar::SetSimpleText(const std::wstring& text) {
    text_ = text;
    SendMessageW(hwnd_, SB_SETTEXTW, SB_SIMPLEID, reinterpret_cast<LPARAM>(text_.c_str()));
}

} // namespace forms
