#include "forms/controls.h"

#include "forms/entry.h"
#include "forms/form.h"
#include "forms/system_library.h"

#include <commctrl.h>
#include <map>

namespace forms {

// Label ---------------------------------------------------------------------

void Label::Create(const Parent& p, const std::wstring& caption, float left, float top, float width, float height,
                   const Font& font) {
    // Clipped by its siblings: a label never paints over a control that lies on it.
    CreateWindowIn(p, L"STATIC", caption.c_str(), WS_VISIBLE | WS_CLIPSIBLINGS | SS_LEFT | SS_NOPREFIX, 0, left, top,
                   width, height);
    SetFont(font);
}

std::wstring Label::Caption() const {
    wchar_t buf[1024];
    GetWindowTextW(hwnd_, buf, 1024);
    return buf;
}

void Label::SetCaption(const std::wstring& text) {
    SetWindowTextW(hwnd_, text.c_str());
    // A transparent label must let its parent repaint what the old text covered.
    RECT r = PixelRect();
    InvalidateRect(GetParent(hwnd_), &r, TRUE);
}

// CommandButton ----------------------------------------------------------------

void CommandButton::Create(const Parent& p, const std::wstring& caption, float left, float top, float width,
                           float height) {
    CreateWindowIn(p, L"BUTTON", caption.c_str(), WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0, left, top, width, height);
    SetFont({L"MS Sans Serif", 8.25f, false});
}

void CommandButton::CreateGraphical(const Parent& p, const Picture& picture, float left, float top, float width,
                                    float height) {
    CreateWindowIn(p, L"BUTTON", L"", WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON | BS_BITMAP, 0, left, top, width, height);
    SetPicture(picture);
}

void CommandButton::SetPicture(const Picture& pic) {
    picture_ = pic;
    HBITMAP h = pic.bitmap() ? pic.bitmap()->handle() : nullptr;
    SendMessageW(hwnd_, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(h));
}

bool CommandButton::OnCommand(WPARAM w, LPARAM) {
    if (HIWORD(w) != BN_CLICKED) return false;
    Click();
    return true;
}

// ComboBox ---------------------------------------------------------------------

void ComboBox::Create(const Parent& p, Style style, float left, float top, float width, const Font& font) {
    style_ = style;
    const DWORD kind = style == Style::DropDownList ? CBS_DROPDOWNLIST : CBS_DROPDOWN | CBS_AUTOHSCROLL;
    // The window's height includes the dropped list.
    CreateWindowIn(p, L"COMBOBOX", L"", WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | kind, 0, left, top, width,
                   p.form->FromPixels(kDroppedHeight));
    SetFont(font);
    if (style == Style::DropDownCombo) {
        COMBOBOXINFO info = {};
        info.cbSize = sizeof(info);
        if (GetComboBoxInfo(hwnd_, &info) && info.hwndItem)
            SetWindowSubclass(info.hwndItem, &ComboBox::EditProc, 1, reinterpret_cast<DWORD_PTR>(this));
    }
}

LRESULT CALLBACK ComboBox::EditProc(HWND h, UINT m, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR data) {
    if (m == WM_NCDESTROY) RemoveWindowSubclass(h, &ComboBox::EditProc, 1);
    if (m != WM_CHAR) return DefSubclassProc(h, m, w, l);
    // A key whose handler failed is not typed.
    return Guarded(h, m, w, l, [&]() -> LRESULT {
        auto* self = reinterpret_cast<ComboBox*>(data);
        int key = static_cast<int>(w);
        if (self->OnKeyPress) self->OnKeyPress(key);
        if (key == 0) return 0;
        return DefSubclassProc(h, m, static_cast<WPARAM>(key), l);
    }, [] { return LRESULT(0); });
}

void ComboBox::AddItem(const std::wstring& text, int index) {
    SendMessageW(hwnd_, CB_INSERTSTRING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.c_str()));
}
void ComboBox::RemoveItem(int index) { SendMessageW(hwnd_, CB_DELETESTRING, static_cast<WPARAM>(index), 0); }
int ComboBox::ListCount() const { return static_cast<int>(SendMessageW(hwnd_, CB_GETCOUNT, 0, 0)); }

std::wstring ComboBox::List(int index) const {
    const LRESULT n = SendMessageW(hwnd_, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
    if (n == CB_ERR) return L"";
    std::wstring s(static_cast<size_t>(n) + 1, L'\0');
    SendMessageW(hwnd_, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&s[0]));
    s.resize(static_cast<size_t>(n));
    return s;
}

int ComboBox::ListIndex() const { return static_cast<int>(SendMessageW(hwnd_, CB_GETCURSEL, 0, 0)); }

void ComboBox::SetListIndex(int index) {
    SendMessageW(hwnd_, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    if (OnClick) OnClick();
}

std::wstring ComboBox::Text() const {
    const int n = GetWindowTextLengthW(hwnd_);
    std::wstring s(static_cast<size_t>(n) + 1, L'\0');
    GetWindowTextW(hwnd_, &s[0], n + 1);
    s.resize(static_cast<size_t>(n));
    return s;
}

void ComboBox::SetText(const std::wstring& text) { SetWindowTextW(hwnd_, text.c_str()); }

bool ComboBox::OnCommand(WPARAM w, LPARAM) {
    if (HIWORD(w) != CBN_SELCHANGE) return false;
    // The edit box takes the picked entry only after this notification; the
    // Click handler must already see it as the text.
    if (style_ == Style::DropDownCombo && ListIndex() >= 0) SetText(List(ListIndex()));
    if (OnClick) OnClick();
    return true;
}

void ComboBox::SetWidth(float width) {
    SetWindowPos(hwnd_, nullptr, 0, 0, form_->ToPixels(width), kDroppedHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void ComboBox::SetHeight(float height) {
    // The frame around the field is measured rather than assumed: the field
    // is set, the box measured, and the field set again by the difference.
    // (Wine reads a field back 2 pixels higher than it was set.)
    auto closedHeight = [this] {
        RECT r = {};
        GetWindowRect(hwnd_, &r);   // the closed box; the dropped list is not part of it
        return int(r.bottom - r.top);
    };
    constexpr int kProbe = 16;
    SendMessageW(hwnd_, CB_SETITEMHEIGHT, WPARAM(-1), kProbe);
    const int field = form_->ToPixels(height) - (closedHeight() - kProbe);
    if (field > 0) SendMessageW(hwnd_, CB_SETITEMHEIGHT, WPARAM(-1), field);
}

// Frame ------------------------------------------------------------------------

void Frame::Create(const Parent& p, float left, float top, float width, float height, const std::wstring& caption,
                   bool border) {
    const std::wstring cls = RegisterWindowClass({L"Frame", &Frame::Proc});
    CreateWindowIn(p, cls.c_str(), caption.c_str(), WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 0, left, top,
                   width, height);
    if (border) SetWindowLongW(hwnd_, GWL_USERDATA, 1);
    SetFont({L"MS Sans Serif", 8.25f, false});
    // A page lies in front of the controls created before it (its tab strip).
    SetWindowPos(hwnd_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

LRESULT CALLBACK Frame::Proc(HWND h, UINT m, WPARAM w, LPARAM l) {
    return Guarded(h, m, w, l, [&] { return Handle(h, m, w, l); }, [&] { return DefWindowProcW(h, m, w, l); });
}

LRESULT Frame::Handle(HWND h, UINT m, WPARAM w, LPARAM l) {
    // The frame is looked up only for the messages that need its form: the
    // lookup asks the window server, and a frame hears of every child made in it.
    auto form = [h]() -> Form* {
        auto* self = static_cast<Frame*>(Control::FromHwnd(h));
        return self ? self->form_ : nullptr;
    };
    switch (m) {
    case WM_COMMAND:
    case WM_NOTIFY: {
        LRESULT result;
        if (Control::Route(m, w, l, result)) return result;
        break;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
        SetBkMode(reinterpret_cast<HDC>(w), TRANSPARENT);
        if (Form* f = form()) return reinterpret_cast<LRESULT>(f->BackBrush());
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    case WM_ERASEBKGND: {
        RECT r;
        GetClientRect(h, &r);
        Form* f = form();
        FillRect(reinterpret_cast<HDC>(w), &r, f ? f->BackBrush() : GetSysColorBrush(COLOR_BTNFACE));
        return 1;
    }
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(h, &ps);
        if (GetWindowLongW(h, GWL_USERDATA) == 1) {
            // A frame with a border: an etched box with the caption in its top edge.
            RECT r;
            GetClientRect(h, &r);
            wchar_t text[256];
            GetWindowTextW(h, text, 256);
            HFONT font = reinterpret_cast<HFONT>(SendMessageW(h, WM_GETFONT, 0, 0));
            Selected sf(dc, font);
            SIZE sz = {};
            GetTextExtentPoint32W(dc, L"M", 1, &sz);
            r.top += sz.cy / 2;
            DrawEdge(dc, &r, EDGE_ETCHED, BF_RECT);
            if (text[0]) {
                SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
                SetBkMode(dc, OPAQUE);
                TextOutW(dc, 8, 0, text, lstrlenW(text));
            }
        }
        EndPaint(h, &ps);
        return 0;
    }
    case WM_SETFONT:
        SetPropW(h, L"forms.Font", reinterpret_cast<HANDLE>(w));
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(GetPropW(h, L"forms.Font"));
    default:
        break;
    }
    return DefWindowProcW(h, m, w, l);
}

// TabStrip ---------------------------------------------------------------------

namespace {
// Turns visual styles off for one window, where the system has them.
void DrawClassic(HWND h) {
    using SetWindowThemeFn = HRESULT WINAPI(HWND, LPCWSTR, LPCWSTR);
    static SetWindowThemeFn* const set = [] {
        DWORD failure = 0;
        return SystemLibraryFunction<SetWindowThemeFn>(L"uxtheme.dll", "SetWindowTheme", failure);
    }();
    if (set) set(h, L" ", L" ");  // a theme name that matches no theme
}
} // namespace

void TabStrip::Create(const Parent& p, const std::vector<std::wstring>& tabs, float left, float top, float width,
                      float height, const Font& font) {
    CreateWindowIn(p, WC_TABCONTROLW, L"", WS_VISIBLE | WS_CLIPSIBLINGS | WS_TABSTOP, 0, left, top, width, height);
    SetFont(font);
    // Drawn in the classic style, so that the area below the tabs has the
    // button-face colour of the pages that lie on it.
    DrawClassic(hwnd_);
    for (size_t i = 0; i < tabs.size(); ++i) {
        TCITEMW item = {};
        item.mask = TCIF_TEXT;
        item.pszText = const_cast<wchar_t*>(tabs[i].c_str());
        SendMessageW(hwnd_, TCM_INSERTITEMW, i, reinterpret_cast<LPARAM>(&item));
    }
}

void TabStrip::SetTabPadding(int horizontal, int vertical) {
    SendMessageW(hwnd_, TCM_SETPADDING, 0, MAKELPARAM(horizontal, vertical));
    SendMessageW(hwnd_, TCM_SETMINTABWIDTH, 0, 0);  // lays the tabs out again
    InvalidateRect(hwnd_, nullptr, TRUE);
}

int TabStrip::TabCount() const { return static_cast<int>(SendMessageW(hwnd_, TCM_GETITEMCOUNT, 0, 0)); }
int TabStrip::SelectedIndex() const { return static_cast<int>(SendMessageW(hwnd_, TCM_GETCURSEL, 0, 0)) + 1; }

void TabStrip::SetSelectedIndex(int index) {
    SendMessageW(hwnd_, TCM_SETCURSEL, static_cast<WPARAM>(index - 1), 0);
    if (OnClick) OnClick();
}

bool TabStrip::OnNotify(NMHDR* n, LRESULT&) {
    if (n->code != TCN_SELCHANGE) return false;
    if (OnClick) OnClick();
    return true;
}

// Timer ------------------------------------------------------------------------

namespace {
std::map<UINT_PTR, Timer*>& Timers() {
    static std::map<UINT_PTR, Timer*> timers;
    return timers;
}
} // namespace

Timer::~Timer() { SetEnabled(false); }

void Timer::SetEnabled(bool on) {
    if (on == Enabled()) return;
    if (on) {
        id_ = SetTimer(nullptr, 0, static_cast<UINT>(Interval > 0 ? Interval : 1), &Timer::Tick);
        if (id_) Timers()[id_] = this;
    } else {
        KillTimer(nullptr, id_);
        Timers().erase(id_);
        id_ = 0;
    }
}

void CALLBACK Timer::Tick(HWND, UINT, UINT_PTR id, DWORD) {
    Guarded(L"a timer event", [id] {
        auto it = Timers().find(id);
        if (it != Timers().end() && it->second->OnTimer) it->second->OnTimer();
    });
}

} // namespace forms
