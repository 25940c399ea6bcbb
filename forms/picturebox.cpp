#include "forms/picturebox.h"

#include "forms/entry.h"

#include <commctrl.h>
#include <windowsx.h>
#include <algorithm>
#include <cstring>

namespace forms {

namespace {
int ButtonMask(WPARAM keys) {
    return ((keys & MK_LBUTTON) ? 1 : 0) | ((keys & MK_RBUTTON) ? 2 : 0) | ((keys & MK_MBUTTON) ? 4 : 0);
}
int ShiftState(WPARAM keys) {
    return ((keys & MK_SHIFT) ? 1 : 0) | ((keys & MK_CONTROL) ? 2 : 0) | (GetKeyState(VK_MENU) < 0 ? 4 : 0);
}
} // namespace

PictureBox::~PictureBox() {
    // The window outlives the box by a moment (the base destroys it): its last
    // messages find no box.
    if (hwnd_ && IsWindow(hwnd_)) SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
    if (dc_) SelectObject(dc_.get(), original_);
}

PictureBox* PictureBox::OfWindow(HWND h) {
    if (reinterpret_cast<WNDPROC>(GetClassLongPtrW(h, GCLP_WNDPROC)) != &PictureBox::Proc) return nullptr;
    return reinterpret_cast<PictureBox*>(GetWindowLongPtrW(h, GWLP_USERDATA));
}

void PictureBox::Create(const Parent& p, float left, float top, float width, float height, const Options& options) {
    // No class pointer: the box sets its own on WM_SETCURSOR.
    const std::wstring cls = RegisterWindowClass({L"PictureBox", &PictureBox::Proc, CS_DBLCLKS, false});
    options_ = options;
    back_ = options.back == CLR_INVALID ? GetSysColor(COLOR_BTNFACE) : options.back;
    pointer_ = options.pointer;
    dc_.reset(CreateCompatibleDC(nullptr));
    const DWORD style = (options.visible ? WS_VISIBLE : 0) | WS_CLIPSIBLINGS;
    CreateWindowIn(p, cls.c_str(), L"", style, options.border ? WS_EX_CLIENTEDGE : 0, left, top, width, height);
    // A picture box lies above the labels beside it, which clip it out and so
    // never paint over it.
    if (options.inFront) SetWindowPos(hwnd_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    GrowImage();
}

void PictureBox::Select(std::unique_ptr<Bitmap> b) {
    HGDIOBJ old = SelectObject(dc_.get(), b->handle());
    if (!original_) original_ = old;
    image_ = std::move(b);
}

void PictureBox::GrowImage(int minWidth, int minHeight) {
    const int w = std::max({ScaleWidth(), minWidth, 1}), h = std::max({ScaleHeight(), minHeight, 1});
    if (image_ && image_->width() >= w && image_->height() >= h) return;
    const int nw = image_ ? std::max(w, image_->width()) : w;
    const int nh = image_ ? std::max(h, image_->height()) : h;
    auto grown = Bitmap::Create(nw, nh, back_);
    // When the image cannot grow in both directions at once (a large picture
    // turned on its side), it takes the box's size and keeps what lies in it.
    if (!grown && (nw != w || nh != h)) grown = Bitmap::Create(w, h, back_);
    if (!grown) return;  // keeps the image it has
    if (image_) {
        GdiFlush();
        const int keepW = std::min(grown->width(), image_->width()), keepH = std::min(grown->height(), image_->height());
        for (int y = 0; y < keepH; ++y) std::memcpy(grown->row(y), image_->row(y), size_t(keepW) * 4);
    }
    Select(std::move(grown));
    MarkChanged({0, 0, image_->width(), image_->height()});
}

void PictureBox::OnPixelSizeChanged() {
    GrowImage();
    MarkChanged({0, 0, image_->width(), image_->height()});
    InvalidateAll();
}

void PictureBox::InvalidateAll() {
    // A box that is not on the screen (it, or a window it lies in, is hidden)
    // is painted whole when it comes on: asking for a repaint now would only
    // cost a round trip to the window server (the form being built is hidden).
    if (IsWindowVisible(hwnd_)) InvalidateRect(hwnd_, nullptr, FALSE);
}

int PictureBox::ScaleWidth() const {
    RECT r = {};
    GetClientRect(hwnd_, &r);
    return r.right;
}
int PictureBox::ScaleHeight() const {
    RECT r = {};
    GetClientRect(hwnd_, &r);
    return r.bottom;
}

Picture PictureBox::Image() const { return Picture(image_->clone()); }

Picture PictureBox::ImageOf(int width, int height) const {
    width = std::min(width, image_->width());
    height = std::min(height, image_->height());
    auto part = Bitmap::Create(width, height, back_);
    if (!part) return {};
    GdiFlush();
    for (int y = 0; y < height; ++y) std::memcpy(part->row(y), image_->row(y), size_t(width) * 4);
    return Picture(std::move(part));
}

void PictureBox::SetPicture(const Picture& pic) {
    picture_ = pic;
    if (options_.autoSize && !pic.empty()) {
        RECT outer = PixelRect();
        RECT inner = {};
        GetClientRect(hwnd_, &inner);
        const int bw = (outer.right - outer.left) - inner.right, bh = (outer.bottom - outer.top) - inner.bottom;
        SetWindowPos(hwnd_, nullptr, 0, 0, pic.Width() + bw, pic.Height() + bh, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // The image holds the whole picture, also one larger than the box, so that
    // nothing of it is lost when the image is saved again.
    GrowImage(pic.Width(), pic.Height());
    // The background, then the picture at the top left: each pixel written once.
    const Bitmap* src = pic.bitmap();
    const int w = src ? std::min(src->width(), image_->width()) : 0;
    const int h = src ? std::min(src->height(), image_->height()) : 0;
    GdiFlush();
    const uint32_t back = ToPixel(back_);
    for (int y = 0; y < image_->height(); ++y) {
        uint32_t* row = image_->row(y);
        const int from = y < h ? w : 0;
        if (from) std::memcpy(row, src->row(y), size_t(w) * 4);
        std::fill(row + from, row + image_->width(), back);
    }
    MarkChanged({0, 0, image_->width(), image_->height()});
    InvalidateAll();
}

void PictureBox::Cls() {
    image_->fill(back_);
    MarkChanged({0, 0, image_->width(), image_->height()});
    InvalidateAll();
}

void PictureBox::Line(int x1, int y1, int x2, int y2, COLORREF colour) {
    GdiObject pen(CreatePen(PS_SOLID, 1, colour));
    Selected s(dc_.get(), pen.get());
    MoveToEx(dc_.get(), x1, y1, nullptr);
    LineTo(dc_.get(), x2, y2);
    SetPixelV(dc_.get(), x2, y2, colour);
    MarkChanged({std::min(x1, x2), std::min(y1, y2), std::max(x1, x2) + 1, std::max(y1, y2) + 1});
}

void PictureBox::FillBox(int x1, int y1, int x2, int y2, COLORREF colour) {
    GdiObject brush(CreateSolidBrush(colour));
    RECT r = {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2) + 1, std::max(y1, y2) + 1};
    FillRect(dc_.get(), &r, static_cast<HBRUSH>(brush.get()));
    MarkChanged(r);
}

void PictureBox::PaintPicture(const Picture& pic, int dx, int dy, int dw, int dh, int sx, int sy, int sw, int sh) {
    const Bitmap* src = pic.bitmap();
    if (!src) return;
    MarkChanged({dx, dy, dx + dw, dy + dh});
    const bool mirror = sw < 0;
    // A negative source width reads the source from column sx leftwards.
    const int left = mirror ? sx + sw + 1 : sx, width = mirror ? -sw : sw;
    if (width == dw && sh == dh) {
        GdiFlush();
        for (int y = 0; y < dh; ++y) {
            const int ty = dy + y, fy = sy + y;
            if (ty < 0 || ty >= image_->height() || fy < 0 || fy >= src->height()) continue;
            const uint32_t* from = src->row(fy);
            uint32_t* to = image_->row(ty);
            for (int x = 0; x < dw; ++x) {
                const int tx = dx + x, fx = mirror ? sx - x : left + x;
                if (tx >= 0 && tx < image_->width() && fx >= 0 && fx < src->width()) to[tx] = from[fx];
            }
        }
        return;
    }
    MemoryDC from(CreateCompatibleDC(nullptr));
    Selected s(from.get(), src->handle());
    if (mirror)
        StretchBlt(dc_.get(), dx + dw - 1, dy, -dw, dh, from.get(), left, sy, width, sh, SRCCOPY);
    else
        StretchBlt(dc_.get(), dx, dy, dw, dh, from.get(), sx, sy, sw, sh, SRCCOPY);
}

void PictureBox::Refresh() {
    changed_ = {0, 0, 0, 0};
    InvalidateRect(hwnd_, nullptr, FALSE);
    UpdateWindow(hwnd_);
}

void PictureBox::MarkChanged(const RECT& r) {
    if (IsRectEmpty(&changed_)) changed_ = r;
    else UnionRect(&changed_, &changed_, &r);
}

void PictureBox::RefreshChanged() {
    if (IsRectEmpty(&changed_)) return;
    InvalidateRect(hwnd_, &changed_, FALSE);
    changed_ = {0, 0, 0, 0};
    UpdateWindow(hwnd_);
}

void PictureBox::InvalidateChanged() {
    if (IsRectEmpty(&changed_)) return;
    InvalidateRect(hwnd_, &changed_, FALSE);
    changed_ = {0, 0, 0, 0};
}

void PictureBox::CopyFrom(const PictureBox& source, int x, int y, int width, int height) {
    BitBlt(dc_.get(), x, y, width, height, source.hDC(), 0, 0, SRCCOPY);
    MarkChanged({x, y, x + width, y + height});
}

void PictureBox::SetPointer(MousePointer p, HWND underPointer) {
    pointer_ = p;
    if (hwnd_ && underPointer == hwnd_) SetCursor(CursorFor(p));
}

LRESULT CALLBACK PictureBox::Proc(HWND h, UINT m, WPARAM w, LPARAM l) {
    // The box keeps itself in the window's user data, which is read without
    // the round trip to the window server that a window property costs; every
    // message asks for it, and a window is created with a dozen of them.
    if (m == WM_NCCREATE) {
        auto* created = static_cast<Control*>(reinterpret_cast<CREATESTRUCTW*>(l)->lpCreateParams);
        SetWindowLongPtrW(h, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(static_cast<PictureBox*>(created)));
    }
    auto* self = reinterpret_cast<PictureBox*>(GetWindowLongPtrW(h, GWLP_USERDATA));
    if (!self || !self->image_) {
        if (m == WM_ERASEBKGND) return 1;
        return DefWindowProcW(h, m, w, l);
    }
    // The tooltips see the mouse over the box through it, not through a subclass.
    if (m >= WM_MOUSEFIRST && m <= WM_MOUSELAST && !self->tooltip_.empty()) {
        MSG relayed = {h, m, w, l, DWORD(GetMessageTime()), {}};
        const DWORD pos = GetMessagePos();
        relayed.pt = {GET_X_LPARAM(pos), GET_Y_LPARAM(pos)};
        SendMessageW(self->form_->ToolTips(), TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&relayed));
    }
    return Guarded(h, m, w, l, [&] { return self->Handle(h, m, w, l); }, [&] { return DefWindowProcW(h, m, w, l); });
}

LRESULT PictureBox::Handle(HWND h, UINT m, WPARAM w, LPARAM l) {
    switch (m) {
    case WM_ERASEBKGND:
        return 1;  // the image covers the whole client area
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(h, &ps);
        const RECT& r = ps.rcPaint;
        BitBlt(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, dc_.get(), r.left, r.top, SRCCOPY);
        EndPaint(h, &ps);
        return 0;
    }
    case WM_SETCURSOR:
        if (LOWORD(l) == HTCLIENT) {
            // A form's pointer other than the default stands for all its controls.
            MousePointer p = form_->Pointer() != MousePointer::Default ? form_->Pointer() : pointer_;
            SetCursor(CursorFor(p));
            return TRUE;
        }
        break;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK: {
        const int button = (m == WM_LBUTTONDOWN || m == WM_LBUTTONDBLCLK)   ? 1
                           : (m == WM_RBUTTONDOWN || m == WM_RBUTTONDBLCLK) ? 2
                                                                            : 4;
        if (button == 1) leftDown_ = true;
        SetCapture(h);  // moves keep coming while a button is held
        if (OnMouseDown) OnMouseDown(button, ShiftState(w), float(GET_X_LPARAM(l)), float(GET_Y_LPARAM(l)));
        return 0;
    }
    case WM_MOUSEMOVE:
        if (OnMouseMove) OnMouseMove(ButtonMask(w), ShiftState(w), float(GET_X_LPARAM(l)), float(GET_Y_LPARAM(l)));
        return 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP: {
        // A left press and release over the box is a click. It is decided
        // before the capture goes, as losing the capture cancels a press.
        bool click = false;
        if (m == WM_LBUTTONUP && leftDown_) {
            leftDown_ = false;
            RECT c;
            GetClientRect(h, &c);
            POINT pt = {GET_X_LPARAM(l), GET_Y_LPARAM(l)};
            click = PtInRect(&c, pt) != FALSE;
        }
        if (ButtonMask(w) == 0 && GetCapture() == h) ReleaseCapture();
        if (click && OnClick) OnClick();
        return 0;
    }
    case WM_CAPTURECHANGED:
        leftDown_ = false;
        return 0;
    default:
        break;
    }
    return DefWindowProcW(h, m, w, l);
}

} // namespace forms
