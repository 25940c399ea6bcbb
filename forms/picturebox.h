#pragma once
// A picture box with a persistent image: a DIB section selected into a memory
// DC that holds what the box shows, hidden or not.
#include "forms/control.h"
#include "forms/form.h"
#include "forms/picture.h"

#include <functional>
#include <memory>

namespace forms {

class PictureBox : public Control {
public:
    struct Options {
        bool border = false;                       // the standard fixed single (3-D) border
        bool autoSize = false;                     // takes the size of each picture set
        COLORREF back = CLR_INVALID;               // CLR_INVALID: button face
        MousePointer pointer = MousePointer::Default;
        bool visible = true;                       // false: made hidden, never shown in between
        // true: put in front of its siblings once made; false: left where the
        // window system puts a new child, behind those made before it.
        bool inFront = true;
    };
    ~PictureBox() override;
    // The box whose window this is; null for any other window.
    static PictureBox* OfWindow(HWND h);
    void Create(const Parent& p, float left, float top, float width, float height, const Options& options);

    // The persistent image.
    HDC hDC() const { return dc_.get(); }
    Bitmap& image() { return *image_; }
    Picture Image() const;                         // a picture of the whole image as it is now
    Picture ImageOf(int width, int height) const;  // a picture of its top-left corner
    const Picture& GetPicture() const { return picture_; }
    void SetPicture(const Picture& pic);           // background, then the picture at the top left;
                                                   // the image grows to hold all of it
    void Cls();
    // A one-pixel line between two points, both included.
    void Line(int x1, int y1, int x2, int y2, COLORREF colour);
    // A box filled with the colour, both corners included.
    void FillBox(int x1, int y1, int x2, int y2, COLORREF colour);
    // Draws a source rectangle of a picture into a destination rectangle; a
    // negative source width mirrors it left to right.
    void PaintPicture(const Picture& pic, int dx, int dy, int dw, int dh, int sx, int sy, int sw, int sh);
    void Refresh();                                // repaints the screen from the image now
    // Drawing straight on hDC() tells the box what it changed, so that
    // RefreshChanged repaints only that (every method of the box does so itself).
    void MarkChanged(const RECT& r);
    void RefreshChanged();                         // repaints what changed since the last repaint
    // Asks the window system to repaint what changed, when it next paints;
    // returns at once (a press shows its stamp without waiting for the paint).
    void InvalidateChanged();
    // Copies a rectangle from the top-left corner of another box's image.
    void CopyFrom(const PictureBox& source, int x, int y, int width, int height);

    // Inner size, pixels.
    int ScaleWidth() const;
    int ScaleHeight() const;
    COLORREF BackColor() const { return back_; }
    MousePointer Pointer() const { return pointer_; }
    void SetPointer(MousePointer p) { SetPointer(p, WindowUnderPointer()); }
    void SetPointer(MousePointer p, HWND underPointer);  // shows it at once when underPointer is the box

    // Mouse events: Button is the button that went down (press) or the mask of
    // those held (move), 1 left, 2 right, 4 middle; Shift the key state.
    std::function<void(int button, int shift, float x, float y)> OnMouseDown;
    std::function<void(int button, int shift, float x, float y)> OnMouseMove;
    std::function<void()> OnClick;

protected:
    void OnPixelSizeChanged() override;
    bool KeepsItselfInUserData() const override { return true; }
    bool RelaysMouseToToolTips() const override { return true; }

private:
    static LRESULT CALLBACK Proc(HWND, UINT, WPARAM, LPARAM);
    LRESULT Handle(HWND h, UINT m, WPARAM w, LPARAM l);
    void GrowImage(int minWidth = 0, int minHeight = 0);  // never shrinks
    void Select(std::unique_ptr<Bitmap> b);
    void InvalidateAll();

    MemoryDC dc_;
    HGDIOBJ original_ = nullptr;
    std::unique_ptr<Bitmap> image_;
    Picture picture_;
    COLORREF back_ = 0;
    Options options_;
    MousePointer pointer_ = MousePointer::Default;
    bool leftDown_ = false;
    RECT changed_ = {0, 0, 0, 0};
};

} // namespace forms
