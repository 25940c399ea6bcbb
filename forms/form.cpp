#include "forms/form.h"

#include "forms/controls.h"
#include "forms/entry.h"
#include "forms/menu.h"

#include <commctrl.h>
#include <algorithm>
#include <cmath>
#include <cwctype>

namespace forms {

namespace {
std::vector<Form*> g_graveyard;

// The owner of the forms that stay out of the taskbar when shown without one:
// an owned window has no taskbar button, and this owner is never shown.
HWND HiddenOwner() {
    static HWND owner = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, App::Instance(), nullptr);
    return owner;
}

// The character that follows a single "&" in a caption, upper case; 0 if none.
wchar_t AccessKey(const wchar_t* text) {
    for (const wchar_t* p = text; *p; ++p) {
        if (*p != L'&') continue;
        if (p[1] == L'&') { ++p; continue; }
        return static_cast<wchar_t>(std::towupper(p[1]));
    }
    return 0;
}
struct LabelSearch { wchar_t key; HWND label; };

// A shown label whose caption marks the access key being looked for.
BOOL CALLBACK MatchLabel(HWND h, LPARAM l) {
    auto* s = reinterpret_cast<LabelSearch*>(l);
    wchar_t cls[16] = {}, text[256] = {};
    const LONG style = GetWindowLongW(h, GWL_STYLE);
    if (!IsWindowVisible(h) || !IsWindowEnabled(h) || (style & SS_NOPREFIX) || !GetClassNameW(h, cls, 16) ||
        lstrcmpiW(cls, L"STATIC") != 0)
        return TRUE;
    GetWindowTextW(h, text, 256);
    if (AccessKey(text) != s->key) return TRUE;
    s->label = h;
    return FALSE;
}
} // namespace

std::vector<Form*>& Forms() {
    static std::vector<Form*> forms;
    return forms;
}

std::wstring App::Title;
HINSTANCE App::Instance() { return GetModuleHandleW(nullptr); }
void App::DeleteLater(Form* f) { g_graveyard.push_back(f); }

static void Bury() {
    auto dead = std::move(g_graveyard);
    g_graveyard.clear();
    for (Form* f : dead) delete f;
}

static bool Dispatch(MSG& m) {
    HWND root = m.hwnd ? GetAncestor(m.hwnd, GA_ROOT) : nullptr;
    // The keys a form sees first run its handlers outside any window
    // procedure; a key whose handler failed goes no further.
    for (Form* f : Forms())
        if (f->hWnd() == root) {
            if (Guarded(m.hwnd, m.message, m.wParam, m.lParam, [&]() -> LRESULT { return f->PreTranslate(m); },
                        [] { return LRESULT(TRUE); }))
                return true;
            break;
        }
    TranslateMessage(&m);
    DispatchMessageW(&m);
    return true;
}

int App::Run() {
    MSG m;
    while (!Forms().empty()) {
        const BOOL r = GetMessageW(&m, nullptr, 0, 0);
        if (r <= 0) break;
        Dispatch(m);
        Bury();
    }
    Bury();
    return 0;
}

void App::DoEvents() {
    MSG m;
    while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
        if (m.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(m.wParam));
            break;
        }
        Dispatch(m);
    }
    Bury();
}

int TwipsPerPixel() {
    const ScreenDC screen;
    const int dpi = GetDeviceCaps(screen.get(), LOGPIXELSX);
    return dpi > 0 ? 1440 / dpi : 15;
}

HCURSOR CursorFor(MousePointer p) {
    switch (p) {
    case MousePointer::Cross: return LoadCursorW(nullptr, MAKEINTRESOURCEW(32515));       // IDC_CROSS
    case MousePointer::Hourglass: return LoadCursorW(nullptr, MAKEINTRESOURCEW(32514));   // IDC_WAIT
    default: return LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));                        // IDC_ARROW
    }
}

Form::Form() = default;

Form::~Form() {
    if (hwnd_) {
        SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
        DestroyWindow(hwnd_);
    }
    auto& all = Forms();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

int Form::ToPixels(float v) const {
    if (design_.scale == ScaleMode::Pixels) return static_cast<int>(std::lround(v));
    return static_cast<int>(std::lround(v / TwipsPerPixel()));
}
float Form::FromPixels(int px) const {
    return design_.scale == ScaleMode::Pixels ? float(px) : float(px) * TwipsPerPixel();
}

bool Form::Load() {
    if (hwnd_) return true;
    loadError_.clear();
    const std::wstring cls = RegisterWindowClass({L"Form", &Form::Proc, CS_DBLCLKS});
    if (design_.back != CLR_INVALID) back_.reset(CreateSolidBrush(design_.back));
    RECT r = {0, 0, ToPixels(design_.clientWidth), ToPixels(design_.clientHeight)};
    AdjustWindowRectEx(&r, design_.style, FALSE, design_.exStyle);
    const int w = r.right - r.left, h = r.bottom - r.top;
    int x = design_.x, y = design_.y;
    if (design_.centerScreen) {
        x = (GetSystemMetrics(SM_CXSCREEN) - w) / 2;
        y = (GetSystemMetrics(SM_CYSCREEN) - h) / 2;
    }
    HWND owner = design_.showInTaskbar ? nullptr : HiddenOwner();
    hwnd_ = CreateWindowExW(design_.exStyle, cls.c_str(), design_.caption.c_str(), design_.style & ~WS_VISIBLE, x, y, w, h,
                            owner, nullptr, App::Instance(), this);
    if (design_.icon) {
        SendMessageW(hwnd_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(design_.icon));
        SendMessageW(hwnd_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(design_.icon));
    }
    Forms().push_back(this);
    InitializeComponent();
    if (!loadError_.empty()) {
        auto& all = Forms();
        all.erase(std::remove(all.begin(), all.end(), this), all.end());
        HWND h = std::exchange(hwnd_, nullptr);
        DestroyWindow(h);
        tooltips_ = nullptr;
        return false;
    }
    if (menu_) menu_->Attach(hwnd_);
    // Menus change the client area; the designed client size is what counts.
    RECT want = {0, 0, ToPixels(design_.clientWidth), ToPixels(design_.clientHeight)};
    AdjustWindowRectEx(&want, design_.style, menu_ != nullptr, design_.exStyle);
    SetWindowPos(hwnd_, nullptr, 0, 0, want.right - want.left, want.bottom - want.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    controlsReady_ = true;
    LayoutDocked();
    Form_Load();
    return hwnd_ != nullptr;
}

void Form::Show(bool modal, Form* owner) {
    if (!Load()) return;
    if (owner && owner->hWnd()) {
        SetWindowLongPtrW(hwnd_, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner->hWnd()));
        if (design_.centerOwner) {
            RECT o, me;
            GetWindowRect(owner->hWnd(), &o);
            GetWindowRect(hwnd_, &me);
            const int w = me.right - me.left, h = me.bottom - me.top;
            SetWindowPos(hwnd_, nullptr, o.left + (o.right - o.left - w) / 2, o.top + (o.bottom - o.top - h) / 2, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
    const bool first = !shown_;
    shown_ = true;
    ShowWindow(hwnd_, SW_SHOW);
    if (first) Form_Resize();  // a form is laid out when it is first shown
    UpdateWindow(hwnd_);
    if (!modal) return;
    HWND ownerHwnd = owner ? owner->hWnd() : nullptr;
    if (ownerHwnd) EnableWindow(ownerHwnd, FALSE);
    MSG m;
    while (hwnd_) {
        const BOOL r = GetMessageW(&m, nullptr, 0, 0);
        if (r <= 0) {
            PostQuitMessage(0);
            break;
        }
        Dispatch(m);
    }
    if (ownerHwnd && IsWindow(ownerHwnd)) {
        EnableWindow(ownerHwnd, TRUE);
        SetActiveWindow(ownerHwnd);
    }
}

void Form::Hide() {
    if (hwnd_) ShowWindow(hwnd_, SW_HIDE);
}

void Form::Unload() {
    if (!hwnd_ || unloading_) return;
    unloading_ = true;
    int cancel = 0;
    Form_Unload(cancel);
    unloading_ = false;
    if (cancel) return;
    auto& all = Forms();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
    HWND h = hwnd_;
    hwnd_ = nullptr;
    controlsReady_ = false;
    // An owned window must give the activation back before it goes.
    HWND owner = GetWindow(h, GW_OWNER);
    if (owner && IsWindowEnabled(owner) == FALSE) EnableWindow(owner, TRUE);
    DestroyWindow(h);
    tooltips_ = nullptr;
    // The message loop ends when no form is left; wake it to see that.
    if (all.empty()) PostThreadMessageW(GetCurrentThreadId(), WM_NULL, 0, 0);
}

std::wstring Form::Caption() const {
    if (!hwnd_) return design_.caption;
    wchar_t buf[512];
    GetWindowTextW(hwnd_, buf, 512);
    return buf;
}

void Form::SetCaption(const std::wstring& text) {
    design_.caption = text;
    if (hwnd_) SetWindowTextW(hwnd_, text.c_str());
}

float Form::ScaleWidth() const {
    RECT r = {};
    GetClientRect(hwnd_, &r);
    return FromPixels(r.right);
}
float Form::ScaleHeight() const {
    RECT r = {};
    GetClientRect(hwnd_, &r);
    return FromPixels(r.bottom);
}
float Form::Width() const {
    RECT r = {};
    GetWindowRect(hwnd_, &r);
    return float((r.right - r.left) * TwipsPerPixel());
}
float Form::Height() const {
    RECT r = {};
    GetWindowRect(hwnd_, &r);
    return float((r.bottom - r.top) * TwipsPerPixel());
}
void Form::SetWidth(float twips) {
    RECT r = {};
    GetWindowRect(hwnd_, &r);
    SetWindowPos(hwnd_, nullptr, 0, 0, int(std::lround(twips / TwipsPerPixel())), r.bottom - r.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}
void Form::SetHeight(float twips) {
    RECT r = {};
    GetWindowRect(hwnd_, &r);
    SetWindowPos(hwnd_, nullptr, 0, 0, r.right - r.left, int(std::lround(twips / TwipsPerPixel())),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Form::Refresh() {
    if (!hwnd_) return;
    RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

HWND WindowUnderPointer() {
    POINT pt;
    return GetCursorPos(&pt) ? WindowFromPoint(pt) : nullptr;
}

void Form::SetPointer(MousePointer p, HWND underPointer) {
    pointer_ = p;
    if (hwnd_ && underPointer == hwnd_) SetCursor(CursorFor(p));
}

void Form::SetMenu(MenuBar* menu) {
    menu_ = menu;
    if (hwnd_ && controlsReady_) menu_->Attach(hwnd_);
}

void Form::AddLine(float x1, float y1, float x2, float y2, COLORREF colour, int width) {
    lines_.push_back({x1, y1, x2, y2, colour, width});
}

HWND Form::ToolTips() {
    if (!tooltips_ && hwnd_) {
        tooltips_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                                    CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, hwnd_, nullptr,
                                    App::Instance(), nullptr);
    }
    return tooltips_;
}

void Form::LayoutDocked() {
    if (!hwnd_) return;
    RECT c = {};
    GetClientRect(hwnd_, &c);
    int top = 0, bottom = c.bottom;
    for (auto& d : docked_) {
        HWND h = d.control->hWnd();
        if (!h) continue;
        // A hidden control takes no room, but is kept in its place for when it is shown.
        const bool shown = (GetWindowLongW(h, GWL_STYLE) & WS_VISIBLE) != 0;
        const int y = d.top ? top : bottom - d.height;
        SetWindowPos(h, nullptr, 0, y, c.right, d.height, SWP_NOZORDER | SWP_NOACTIVATE);
        if (!shown) continue;
        if (d.top) top += d.height;
        else bottom -= d.height;
    }
}

bool Form::PreTranslate(MSG& m) {
    if (design_.keyPreview && (m.message == WM_KEYDOWN || m.message == WM_SYSKEYDOWN)) {
        const int shift = (GetKeyState(VK_SHIFT) < 0 ? 1 : 0) | (GetKeyState(VK_CONTROL) < 0 ? 2 : 0) |
                          (GetKeyState(VK_MENU) < 0 ? 4 : 0);
        Form_KeyDown(static_cast<int>(m.wParam), shift);
        if (!hwnd_) return true;
    }
    if (menu_ && menu_->Accelerators() && TranslateAcceleratorW(hwnd_, menu_->Accelerators(), &m)) return true;
    // Dialog-style keys, in every form. Only keyboard messages are looked at,
    // and the keys of the menus and of the focused control get through.
    switch (m.message) {
    case WM_KEYDOWN:
        if (m.wParam == VK_ESCAPE) {
            if (!cancel_) return false;   // the focused control has it (a combo box closes its list)
            cancel_->Click();
            return true;
        }
        if (m.wParam == VK_RETURN) {
            // Enter presses the focused button, else the default button;
            // without either the focused control has it (an address box goes there).
            CommandButton* focused = dynamic_cast<CommandButton*>(Control::FromHwnd(m.hwnd));
            CommandButton* pressed = focused ? focused : default_;
            if (!pressed) return false;
            pressed->Click();
            return true;
        }
        break;
    case WM_CHAR:
        // A plain letter is an access key only where the focused control takes no typing.
        if (SendMessageW(m.hwnd, WM_GETDLGCODE, m.wParam, reinterpret_cast<LPARAM>(&m)) &
            (DLGC_WANTCHARS | DLGC_WANTMESSAGE))
            return false;
        [[fallthrough]];
    case WM_SYSCHAR:
        if (AccessKeyOfLabel(m)) return true;
        break;
    case WM_SYSKEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYUP:
        break;
    default:
        return false;
    }
    // Tab and Shift+Tab in tab order, arrows within a group, buttons' access keys.
    return IsDialogMessageW(hwnd_, &m) != FALSE;
}

// A label's access key moves the focus to the control that follows the label
// in tab order. (The dialog manager does this only in a real dialog box.)
bool Form::AccessKeyOfLabel(const MSG& m) {
    const wchar_t key = static_cast<wchar_t>(std::towupper(static_cast<wint_t>(m.wParam)));
    if (!key) return false;
    LabelSearch s = {key, nullptr};
    EnumChildWindows(hwnd_, &MatchLabel, reinterpret_cast<LPARAM>(&s));
    if (!s.label) return false;
    if (HWND next = GetNextDlgTabItem(GetParent(s.label), s.label, FALSE)) SetFocus(next);
    return true;
}

LRESULT CALLBACK Form::Proc(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (m == WM_NCCREATE) {
        auto* created = static_cast<Form*>(reinterpret_cast<CREATESTRUCTW*>(l)->lpCreateParams);
        SetWindowLongPtrW(h, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(created));
        created->hwnd_ = h;
    }
    auto* self = reinterpret_cast<Form*>(GetWindowLongPtrW(h, GWLP_USERDATA));
    if (!self) return DefWindowProcW(h, m, w, l);
    if (m == WM_NCDESTROY) SetWindowLongPtrW(h, GWLP_USERDATA, 0);
    return Guarded(h, m, w, l, [&] { return self->Handle(h, m, w, l); }, [&] { return DefWindowProcW(h, m, w, l); });
}

LRESULT Form::Handle(HWND h, UINT m, WPARAM w, LPARAM l) {
    switch (m) {
    case WM_COMMAND:
        if (!l && menu_ && menu_->Run(LOWORD(w))) return 0;  // a menu item or its shortcut
        [[fallthrough]];
    case WM_NOTIFY: {
        LRESULT result;
        if (l && Control::Route(m, w, l, result)) return result;
        break;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN: {
        HDC dc = reinterpret_cast<HDC>(w);
        SetBkMode(dc, TRANSPARENT);
        if (design_.back != CLR_INVALID) SetBkColor(dc, design_.back);
        return reinterpret_cast<LRESULT>(BackBrush());
    }
    case WM_ERASEBKGND: {
        RECT r;
        GetClientRect(h, &r);
        FillRect(reinterpret_cast<HDC>(w), &r, BackBrush());
        return 1;
    }
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(h, &ps);
        for (const auto& ln : lines_) {
            GdiObject pen(CreatePen(PS_SOLID, ln.width, ln.colour));
            Selected s(dc, pen.get());
            MoveToEx(dc, ToPixels(ln.x1), ToPixels(ln.y1), nullptr);
            LineTo(dc, ToPixels(ln.x2), ToPixels(ln.y2));
        }
        Form_Paint(dc);
        EndPaint(h, &ps);
        return 0;
    }
    case WM_SETCURSOR:
        if (LOWORD(l) == HTCLIENT && reinterpret_cast<HWND>(w) == h && pointer_ != MousePointer::Default) {
            SetCursor(CursorFor(pointer_));
            return TRUE;
        }
        break;
    case WM_SIZE:
        if (controlsReady_ && h == hwnd_) {
            LayoutDocked();
            Form_Resize();
        }
        return 0;
    case WM_CLOSE:
        if (h == hwnd_) Unload();
        return 0;
    default:
        break;
    }
    return DefWindowProcW(h, m, w, l);
}

} // namespace forms
