/*
 * The common base of the controls: it creates the child window, converts between the form's units
 * and pixels, and finds the object that belongs to a window. CreateWindowIn ties the two together,
 * after which Route can hand a parent's WM_COMMAND and WM_NOTIFY messages to the right control
 * through FromHwnd. Position and size are not stored but read from the window each time, so there
 * is no copy to keep in step.
 */
#include "forms/control.h"

#include "forms/form.h"
#include "forms/picturebox.h"

#include <commctrl.h>
#include <cmath>
#include <map>
#include <tuple>

namespace forms {

namespace {
// Toolbar::Create sets a property of this same name on its tooltip window, so the two strings must
// stay equal.
const wchar_t kControlProp[] = L"forms.Control";
}

// Fonts are shared between controls and stay in the cache, so no caller may delete one. The
// negative height asks for character height: 9 points at 96 dpi give -12.
HFONT GetFont(const Font& f) {
    static std::map<std::tuple<std::wstring, int, bool>, HFONT> cache;
    const ScreenDC screen;
    const int dpi = GetDeviceCaps(screen.get(), LOGPIXELSY);
    const int height = -static_cast<int>(std::lround(f.points * dpi / 72.0f));
    auto key = std::make_tuple(std::wstring(f.face), height, f.bold);
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    HFONT font = CreateFontW(height, 0, 0, 0, f.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                             OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, f.face);
    cache.emplace(key, font);
    return font;
}

Control::~Control() {
    // The window may already be gone, for example destroyed along with its parent. The property
    // goes first, so that messages sent during destruction no longer find this object through it.
    if (hwnd_ && IsWindow(hwnd_)) {
        RemovePropW(hwnd_, kControlProp);
        DestroyWindow(hwnd_);
    }
}

Control* Control::FromHwnd(HWND h) {
    if (!h) return nullptr;
    // Asked first because a control that keeps itself in its window's user data gets no property
    // in CreateWindowIn.
    if (PictureBox* box = PictureBox::OfWindow(h)) return box;
    return static_cast<Control*>(GetPropW(h, kControlProp));
}

bool Control::Route(UINT message, WPARAM w, LPARAM l, LRESULT& result) {
    result = 0;
    if (message == WM_COMMAND) {
        // Menus and accelerators send no window handle here, so FromHwnd gives null and the
        // command is reported as not handled.
        Control* c = FromHwnd(reinterpret_cast<HWND>(l));
        return c && c->OnCommand(w, l);
    }
    if (message == WM_NOTIFY) {
        auto* hdr = reinterpret_cast<NMHDR*>(l);
        Control* c = FromHwnd(hdr->hwndFrom);
        return c && c->OnNotify(hdr, result);
    }
    return false;
}

void Control::CreateWindowIn(const Parent& parent, const wchar_t* cls, const wchar_t* text, DWORD style, DWORD exStyle,
                             float left, float top, float width, float height) {
    // Must be set before the call below, which already uses it to convert the coordinates.
    form_ = parent.form;
    hwnd_ = CreateWindowExW(exStyle, cls, text, style | WS_CHILD, form_->ToPixels(left), form_->ToPixels(top),
                            form_->ToPixels(width), form_->ToPixels(height), parent.hwnd, nullptr, App::Instance(), this);
    if (!KeepsItselfInUserData()) SetPropW(hwnd_, kControlProp, this);
}

RECT Control::PixelRect() const {
    RECT r = {};
    GetWindowRect(hwnd_, &r);
    // Maps both corners at once from the screen to the parent's client area, the coordinates that
    // SetWindowPos expects of a child.
    MapWindowPoints(HWND_DESKTOP, GetParent(hwnd_), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

float Control::Left() const { return form_->FromPixels(PixelRect().left); }
float Control::Top() const { return form_->FromPixels(PixelRect().top); }
float Control::Width() const { RECT r = PixelRect(); return form_->FromPixels(r.right - r.left); }
float Control::Height() const { RECT r = PixelRect(); return form_->FromPixels(r.bottom - r.top); }

void Control::Move(float left, float top, float width, float height) {
    SetWindowPos(hwnd_, nullptr, form_->ToPixels(left), form_->ToPixels(top), form_->ToPixels(width),
                 form_->ToPixels(height), SWP_NOZORDER | SWP_NOACTIVATE);
    // Called for every move, even when the size is the same, so overrides must cope with an
    // unchanged size.
    OnPixelSizeChanged();
}
void Control::SetLeft(float v) { Move(v, Top(), Width(), Height()); }
void Control::SetTop(float v) { Move(Left(), v, Width(), Height()); }
// Changing one value reads the other three back from the window, so setting width and then height
// resizes twice.
void Control::SetWidth(float v) { Move(Left(), Top(), v, Height()); }
void Control::SetHeight(float v) { Move(Left(), Top(), Width(), v); }

// Reads the control's own style bit, so a control on a hidden page still counts as visible.
bool Control::Visible() const { return (GetWindowLongW(hwnd_, GWL_STYLE) & WS_VISIBLE) != 0; }
void Control::SetVisible(bool v) { ShowWindow(hwnd_, v ? SW_SHOWNA : SW_HIDE); }
bool Control::Enabled() const { return IsWindowEnabled(hwnd_) != FALSE; }
void Control::SetEnabled(bool v) { EnableWindow(hwnd_, v); }
void Control::SetFont(const Font& f) { SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(GetFont(f)), TRUE); }

void Control::SetToolTipText(const std::wstring& text) {
    tooltip_ = text;
    HWND tips = form_->ToolTips();
    TOOLINFOW ti = {};
    ti.cbSize = TTTOOLINFOW_V2_SIZE;  // understood by every comctl32 version
    // With TTF_SUBCLASS the tooltip window watches the control's mouse messages itself; controls
    // that relay them must not have it as well.
    ti.uFlags = TTF_IDISHWND | (RelaysMouseToToolTips() ? 0 : TTF_SUBCLASS);
    ti.hwnd = GetParent(hwnd_);
    ti.uId = reinterpret_cast<UINT_PTR>(hwnd_);
    ti.lpszText = const_cast<wchar_t*>(tooltip_.c_str());
    // Parent and handle identify the tool, so the old entry is removed before the new one is
    // added. An empty text therefore just takes the tooltip away.
    SendMessageW(tips, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&ti));
    if (!tooltip_.empty()) SendMessageW(tips, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&ti));
}

} // namespace forms
