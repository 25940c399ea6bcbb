// Tethrin in a small form designer: a container whose ambient UserMode is
// false creates the control through its class factory, asks it for its
// picture and its size, and activates it in place on a window of its own.
#include "ocx.h"
#include "tethrin_ids.h"

#include "com/object.h"
#include "handles/owned.h"

#include <gtest/gtest.h>

#include <ocidl.h>
#include <olectl.h>

#include <algorithm>
#include <vector>

namespace tethrin::test {
namespace {

constexpr wchar_t kCaption[] = L"Tethrin";
// Measuring and drawing share these flags; with different ones the measured size would not fit the
// drawn text.
constexpr UINT kFormat = DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX;
constexpr COLORREF kPaper = RGB(255, 255, 255);

HFONT LabelFont() { return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)); }

// Measures the caption in the label font on the screen DC. DT_CALCRECT draws nothing and extends
// the rectangle from (0, 0), so its right and bottom are the width and height.
SIZE LabelPixels()
{
    const handles::ScreenDC screen;
    const handles::Selected font(screen.get(), LabelFont());
    RECT text{};
    DrawTextW(screen.get(), kCaption, -1, &text, kFormat | DT_CALCRECT);
    return {text.right, text.bottom};
}

// Converts the label size to hundredths of a millimetre, 2540 to the inch: at 96 dpi, 48 pixels
// give 48 * 2540 / 96 = 1270. MulDiv rounds to the nearest unit, so the exact comparisons below
// depend on the control rounding the same way.
SIZEL LabelHimetric()
{
    const handles::ScreenDC screen;
    const int dpiX = GetDeviceCaps(screen.get(), LOGPIXELSX);
    const int dpiY = GetDeviceCaps(screen.get(), LOGPIXELSY);
    const SIZE pixels = LabelPixels();
    return {MulDiv(pixels.cx, 2540, dpiX), MulDiv(pixels.cy, 2540, dpiY)};
}

// A 32-bit DIB in a memory DC, white to start with.
class Dib {
public:
    Dib(int width, int height) : width_(width), height_(height)
    {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = width;
        // A negative height makes the rows run from the top down, so pixel (x, y) is at bits_[y *
        // width_ + x]. Rows of 32-bit pixels need no padding.
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        dc_ = CreateCompatibleDC(nullptr);
        bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits_), nullptr, 0);
        old_ = SelectObject(dc_, bitmap_);
        RECT all{0, 0, width, height};
        SetBkColor(dc_, kPaper);
        // With no text, an opaque ExtTextOut simply fills the rectangle with the background
        // colour.
        ExtTextOutW(dc_, 0, 0, ETO_OPAQUE, &all, nullptr, 0, nullptr);
    }
    ~Dib()
    {
        // A bitmap cannot be deleted while it is selected into a DC, so the old one goes back
        // first.
        SelectObject(dc_, old_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    HDC dc() const { return dc_; }
    std::vector<DWORD> Pixels() const
    {
        // Drawing may still be batched in GDI; without the flush the copied bits could be out of
        // date.
        GdiFlush();
        return std::vector<DWORD>(bits_, bits_ + width_ * height_);
    }
    // The smallest rectangle holding every pixel of the text colour.
    RECT Ink() const
    {
        GdiFlush();
        const DWORD text = Pixel(GetSysColor(COLOR_BTNTEXT));
        // Starts inside out, so an image without text keeps left at the width and right at 0,
        // which a test sees as left not below right. Right and bottom are exclusive: a single text
        // pixel at (3, 5) gives {3, 5, 4, 6}.
        RECT ink{width_, height_, 0, 0};
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x)
                if ((bits_[y * width_ + x] & 0xFFFFFF) == text) {
                    ink.left = std::min<LONG>(ink.left, x);
                    ink.top = std::min<LONG>(ink.top, y);
                    ink.right = std::max<LONG>(ink.right, x + 1);
                    ink.bottom = std::max<LONG>(ink.bottom, y + 1);
                }
        return ink;
    }
    // A COLORREF keeps red in the low byte, a DIB pixel keeps blue there: RGB(1, 2, 3) is 0x030201
    // and becomes 0x010203.
    static DWORD Pixel(COLORREF c) { return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c); }

private:
    int width_, height_;
    HDC dc_;
    HBITMAP bitmap_;
    HGDIOBJ old_;
    DWORD* bits_ = nullptr;
};

// "Tethrin" as the label shows it, drawn by DrawText at the top-left.
void DrawReference(HDC dc)
{
    // Fills just the label's own area with the button face colour and draws the text transparently
    // over it; the rest of the bitmap stays white, so painting beyond the label can be told apart.
    const SIZE size = LabelPixels();
    RECT label{0, 0, size.cx, size.cy};
    SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
    ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &label, nullptr, 0, nullptr);
    const HGDIOBJ old = SelectObject(dc, LabelFont());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    DrawTextW(dc, kCaption, -1, &label, kFormat);
    SelectObject(dc, old);
}

// The designer's window: a plain white top-level window.
class DesignWindow {
public:
    DesignWindow()
    {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
        windowClass.lpszClassName = L"TethrinDesignWindow";
        RegisterClassW(&windowClass); // fails harmlessly once registered
        hwnd = CreateWindowExW(0, windowClass.lpszClassName, L"Tethrin in a form designer",
                               WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 320, 200, nullptr, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
    }
    ~DesignWindow() { DestroyWindow(hwnd); }
    HWND hwnd = nullptr;
};

// The container's site: ambient properties, and the place it gives the control.
class DesignSite final : public com::Object<IOleClientSite, IDispatch, com::Also<IOleInPlaceSite, IOleWindow>> {
public:
    // The place is what GetWindowContext offers the control, as position and clip alike; userMode
    // false stands for a designer, true for a running program.
    DesignSite(HWND window, RECT place, bool userMode) : window_(window), place_(place), userMode_(userMode) {}

    // Each rectangle the control reports through OnPosRectChange, in order of arrival.
    std::vector<RECT> positionNotices;
    // Goes up on activation and down on deactivation, so 0 after a full round means that the two
    // calls were paired.
    int activations = 0;

    STDMETHODIMP SaveObject() override { return E_NOTIMPL; }
    // COM expects output pointers to be null when a call fails, hence the assignment before the
    // error.
    STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker** m) override { *m = nullptr; return E_NOTIMPL; }
    STDMETHODIMP GetContainer(IOleContainer** c) override { *c = nullptr; return E_NOINTERFACE; }
    STDMETHODIMP ShowObject() override { return S_OK; }
    STDMETHODIMP OnShowWindow(BOOL) override { return S_OK; }
    STDMETHODIMP RequestNewObjectLayout() override { return E_NOTIMPL; }

    STDMETHODIMP GetTypeInfoCount(UINT* n) override { *n = 0; return S_OK; }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS*, VARIANT* result, EXCEPINFO*, UINT*) override
    {
        // UserMode is the one ambient property offered; the control has to manage without the
        // others, such as colours and fonts.
        if (id != DISPID_AMBIENT_USERMODE || !result)
            return DISP_E_MEMBERNOTFOUND;
        result->vt = VT_BOOL;
        result->boolVal = userMode_ ? VARIANT_TRUE : VARIANT_FALSE;
        return S_OK;
    }

    STDMETHODIMP GetWindow(HWND* h) override { *h = window_; return S_OK; }
    STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
    // Agrees in both modes, so a control that makes no window at run time has decided so from
    // UserMode and was not refused by its container.
    STDMETHODIMP CanInPlaceActivate() override { return S_OK; }
    STDMETHODIMP OnInPlaceActivate() override { ++activations; return S_OK; }
    STDMETHODIMP OnUIActivate() override { return S_OK; }
    STDMETHODIMP GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** doc, LPRECT pos, LPRECT clip,
                                  LPOLEINPLACEFRAMEINFO) override
    {
        *frame = nullptr;
        *doc = nullptr;
        *pos = place_;
        *clip = place_;
        return S_OK;
    }
    STDMETHODIMP Scroll(SIZE) override { return E_NOTIMPL; }
    STDMETHODIMP OnUIDeactivate(BOOL) override { return S_OK; }
    STDMETHODIMP OnInPlaceDeactivate() override { --activations; return S_OK; }
    STDMETHODIMP DiscardUndoState() override { return E_NOTIMPL; }
    STDMETHODIMP DeactivateAndUndo() override { return E_NOTIMPL; }
    STDMETHODIMP OnPosRectChange(LPCRECT r) override
    {
        // Just records the rectangle and does not call SetObjectRects in return, so the control
        // has to apply its real size by itself.
        positionNotices.push_back(*r);
        return S_OK;
    }

private:
    HWND window_;
    RECT place_;
    bool userMode_;
};

class Designer : public ControlTest {
protected:
    // Asks the control for IOleObject; on failure the test is marked and the pointer comes back
    // empty.
    ComPtr<IOleObject> Object()
    {
        ComPtr<IOleObject> object;
        EXPECT_EQ(S_OK, control.As(&object));
        return object;
    }
};

TEST_F(Designer, DrawsItsLabelAtTheTopLeftOfAnyDeviceContext)
{
    ComPtr<IViewObject2> view;
    ASSERT_EQ(S_OK, control.As(&view));
    const SIZE label = LabelPixels();
    ASSERT_GT(label.cx, 0);

    // Leaves a white margin of 20 by 10 pixels, so that anything painted outside the bounds spoils
    // the comparison with the reference.
    Dib drawn(label.cx + 20, label.cy + 10);
    const RECTL bounds{0, 0, label.cx, label.cy};
    ASSERT_EQ(S_OK, view->Draw(DVASPECT_CONTENT, -1, nullptr, nullptr, nullptr, drawn.dc(), &bounds, nullptr,
                               nullptr, 0));
    Dib expected(label.cx + 20, label.cy + 10);
    DrawReference(expected.dc());
    EXPECT_EQ(expected.Pixels(), drawn.Pixels());
    const RECT ink = drawn.Ink();
    // Guards the comparisons further down, which would mean nothing if neither picture had any
    // text.
    ASSERT_LT(ink.left, ink.right) << "no text drawn";

    // Twice as large: the same picture, scaled into the bounds.
    Dib doubled(2 * label.cx + 20, 2 * label.cy + 10);
    const RECTL twice{0, 0, 2 * label.cx, 2 * label.cy};
    ASSERT_EQ(S_OK, view->Draw(DVASPECT_CONTENT, -1, nullptr, nullptr, nullptr, doubled.dc(), &twice, nullptr,
                               nullptr, 0));
    const RECT big = doubled.Ink();
    // Text of twice the size need not double to the pixel, since glyphs are fitted to the pixel
    // grid; hence the tolerance of 4.
    EXPECT_NEAR(2 * (ink.right - ink.left), big.right - big.left, 4);
    EXPECT_NEAR(2 * (ink.bottom - ink.top), big.bottom - big.top, 4);

    // In HIMETRIC units (y grows upwards), at its own extent: as in pixels.
    Dib metric(label.cx + 20, label.cy + 10);
    SetMapMode(metric.dc(), MM_HIMETRIC);
    const SIZEL extent = LabelHimetric();
    // As y grows upwards in this mode, the bottom edge lies at a negative coordinate.
    const RECTL himetric{0, 0, extent.cx, -extent.cy};
    ASSERT_EQ(S_OK, view->Draw(DVASPECT_CONTENT, -1, nullptr, nullptr, nullptr, metric.dc(), &himetric, nullptr,
                               nullptr, 0));
    // Ink reads the bits themselves, so its result is in pixels whatever the mapping mode. The
    // conversion from pixels to HIMETRIC and back may round, which the tolerance of 1 allows for.
    const RECT same = metric.Ink();
    EXPECT_NEAR(ink.left, same.left, 1);
    EXPECT_NEAR(ink.top, same.top, 1);
    EXPECT_NEAR(ink.right, same.right, 1);
    EXPECT_NEAR(ink.bottom, same.bottom, 1);

    // The content aspect is drawn; an icon view is refused with the standard error.
    EXPECT_EQ(DV_E_DVASPECT, view->Draw(DVASPECT_ICON, -1, nullptr, nullptr, nullptr, drawn.dc(), &bounds,
                                        nullptr, nullptr, 0));
}

TEST_F(Designer, IsAlwaysAsLargeAsItsLabel)
{
    ComPtr<IOleObject> object = Object();
    ComPtr<IViewObject2> view;
    ASSERT_EQ(S_OK, control.As(&view));
    const SIZEL label = LabelHimetric();
    SIZEL extent{};
    ASSERT_EQ(S_OK, object->GetExtent(DVASPECT_CONTENT, &extent));
    EXPECT_EQ(label.cx, extent.cx);
    EXPECT_EQ(label.cy, extent.cy);

    SIZEL other{label.cx * 3, label.cy + 500};
    EXPECT_EQ(E_FAIL, object->SetExtent(DVASPECT_CONTENT, &other)) << "a size it does not take";
    // Zeroed before each query, so a call that returns S_OK without writing a size cannot pass on
    // the previous values.
    extent = {};
    ASSERT_EQ(S_OK, object->GetExtent(DVASPECT_CONTENT, &extent));
    EXPECT_EQ(label.cx, extent.cx);
    EXPECT_EQ(label.cy, extent.cy);
    extent = {};
    ASSERT_EQ(S_OK, view->GetExtent(DVASPECT_CONTENT, -1, nullptr, &extent));
    EXPECT_EQ(label.cx, extent.cx);
    EXPECT_EQ(label.cy, extent.cy);

    // Setting the size it already has is accepted, unlike the other size above.
    SIZEL own = label;
    EXPECT_EQ(S_OK, object->SetExtent(DVASPECT_CONTENT, &own));
}

// Shows what the screen shows over a window: its real pixels.
std::vector<DWORD> ScreenPixels(HWND window, SIZE size)
{
    // Copies from the screen DC at the window's client origin, so the result includes whatever
    // lies on top of the window at that moment.
    Dib copy(size.cx, size.cy);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    const handles::ScreenDC screen;
    BitBlt(copy.dc(), 0, 0, size.cx, size.cy, screen.get(), origin.x, origin.y, SRCCOPY);
    return copy.Pixels();
}

void PumpPaint(HWND window)
{
    // Paints the window itself at once; the rounds below then serve all windows of this thread,
    // the control's child window included, for at least about 200 ms.
    UpdateWindow(window);
    MSG message;
    for (int i = 0; i < 20; ++i) {
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&message);
        Sleep(10);
    }
}

TEST_F(Designer, ActiveInPlaceItShowsItsLabelAndTellsItsRealPlace)
{
    DesignWindow designer;
    ASSERT_TRUE(designer.hwnd);
    // Asks for 200 by 100 pixels, a size the control does not take.
    const RECT asked{12, 16, 212, 116};
    ComPtr<DesignSite> site;
    site.Attach(new DesignSite(designer.hwnd, asked, false));
    ComPtr<IOleObject> object = Object();
    ASSERT_EQ(S_OK, object->SetClientSite(site.get()));
    ASSERT_EQ(S_OK, object->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, site.get(), 0, designer.hwnd, &asked));

    const SIZE label = LabelPixels();
    // The control keeps the corner it was given and uses its own size: a label of 40 by 13 would
    // end up at {12, 16, 52, 29}.
    const RECT real{12, 16, 12 + label.cx, 16 + label.cy};
    // Exactly one notice: the container hears of the corrected rectangle once during activation.
    ASSERT_EQ(1u, site->positionNotices.size());
    EXPECT_TRUE(EqualRect(&real, &site->positionNotices[0]));

    ComPtr<IOleInPlaceObject> inPlace;
    ASSERT_EQ(S_OK, control.As(&inPlace));
    HWND window = nullptr;
    ASSERT_EQ(S_OK, inPlace->GetWindow(&window));
    EXPECT_EQ(designer.hwnd, GetParent(window));
    EXPECT_TRUE(IsWindowVisible(window));
    RECT placed{};
    GetWindowRect(window, &placed);
    // GetWindowRect answers in screen coordinates, while the expected place is in those of the
    // designer's client area.
    MapWindowPoints(nullptr, designer.hwnd, reinterpret_cast<POINT*>(&placed), 2);
    EXPECT_TRUE(EqualRect(&real, &placed));

    // The comparison reads real screen pixels, so the designer is brought forward and given time
    // to paint first.
    SetForegroundWindow(designer.hwnd);
    PumpPaint(designer.hwnd);
    Dib expected(label.cx, label.cy);
    DrawReference(expected.dc());
    EXPECT_EQ(expected.Pixels(), ScreenPixels(window, label)) << "the screen does not show the label";

    // A new place of another size: the control moves, keeps its size and says so.
    const RECT moved{30, 40, 330, 90};
    ASSERT_EQ(S_OK, inPlace->SetObjectRects(&moved, &moved));
    ASSERT_EQ(2u, site->positionNotices.size());
    const RECT movedReal{30, 40, 30 + label.cx, 40 + label.cy};
    EXPECT_TRUE(EqualRect(&movedReal, &site->positionNotices[1]));
    // Its own size is no news.
    ASSERT_EQ(S_OK, inPlace->SetObjectRects(&movedReal, &movedReal));
    EXPECT_EQ(2u, site->positionNotices.size());

    ASSERT_EQ(S_OK, inPlace->InPlaceDeactivate());
    // Deactivating destroys the control's window instead of merely hiding it, and the site has
    // been told, as the count is back to 0.
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(0, site->activations);
    object->Close(OLECLOSE_NOSAVE);
    // The control belongs to the fixture and outlives this function, so it is detached from the
    // site, whose window is about to be destroyed.
    object->SetClientSite(nullptr);
}

TEST_F(Designer, AtRunTimeItHasNoWindow)
{
    DesignWindow host;
    const RECT asked{12, 16, 212, 116};
    ComPtr<DesignSite> site;
    // The same steps as in the designer test; the one change that matters is that UserMode is
    // true.
    site.Attach(new DesignSite(host.hwnd, asked, true));
    ComPtr<IOleObject> object = Object();
    ASSERT_EQ(S_OK, object->SetClientSite(site.get()));
    // The verb still succeeds, so a container sees no error although nothing is activated.
    ASSERT_EQ(S_OK, object->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, site.get(), 0, host.hwnd, &asked));
    ComPtr<IOleInPlaceObject> inPlace;
    ASSERT_EQ(S_OK, control.As(&inPlace));
    HWND window = nullptr;
    EXPECT_EQ(E_FAIL, inPlace->GetWindow(&window));
    // Checks from the host's side as well that no child window was created, in case the control
    // had one and kept quiet about it.
    EXPECT_EQ(nullptr, GetWindow(host.hwnd, GW_CHILD));
    EXPECT_EQ(0, site->activations);
    EXPECT_TRUE(site->positionNotices.empty());
    object->SetClientSite(nullptr);
}

} // namespace
} // namespace tethrin::test
