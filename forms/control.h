#pragma once
// The base of every control: a child window placed in its form's scale.
#include <windows.h>
#include <string>

namespace forms {

class Form;

// A font as a form designer names it: face, size in points, bold.
struct Font {
    const wchar_t* face = L"MS Sans Serif";
    float points = 8.25f;
    bool bold = false;
};
HFONT GetFont(const Font& f);  // cached for the life of the program

// Where a control lives: its form, and the window that holds it (the form's
// own window or a frame's).
struct Parent {
    Form* form = nullptr;
    HWND hwnd = nullptr;
};

class Control {
public:
    Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control();

    HWND hWnd() const { return hwnd_; }
    Form* form() const { return form_; }

    // Geometry in the form's scale (pixels or twips): outer size.
    float Left() const;
    float Top() const;
    float Width() const;
    float Height() const;
    void SetLeft(float v);
    void SetTop(float v);
    // Controls whose window is not their outer size (a combo box and its list) size themselves.
    virtual void SetWidth(float v);
    virtual void SetHeight(float v);
    void Move(float left, float top, float width, float height);

    bool Visible() const;
    void SetVisible(bool v);
    bool Enabled() const;
    void SetEnabled(bool v);
    void SetFont(const Font& f);
    void SetToolTipText(const std::wstring& text);
    const std::wstring& ToolTipText() const { return tooltip_; }

    // Notifications that the parent window passes on.
    virtual bool OnCommand(WPARAM, LPARAM) { return false; }
    virtual bool OnNotify(NMHDR*, LRESULT&) { return false; }

    static Control* FromHwnd(HWND h);
    // Hands a child's WM_COMMAND or WM_NOTIFY to the control it came from;
    // false when no control of ours took it.
    static bool Route(UINT message, WPARAM w, LPARAM l, LRESULT& result);

protected:
    // Creates the window, position and size given in the form's scale.
    void CreateWindowIn(const Parent& parent, const wchar_t* cls, const wchar_t* text, DWORD style, DWORD exStyle,
                        float left, float top, float width, float height);
    // Rectangle in pixels of the parent window's client area.
    RECT PixelRect() const;
    virtual void OnPixelSizeChanged() {}
    // A control of a window class of our own can keep itself in its window's
    // user data, which is read without asking the window server (FromHwnd
    // knows such windows by their class), and can hand its mouse messages to
    // the tooltips itself. The others are found by a window property, and the
    // tooltips subclass their windows to see the mouse.
    virtual bool KeepsItselfInUserData() const { return false; }
    virtual bool RelaysMouseToToolTips() const { return false; }

    Form* form_ = nullptr;
    HWND hwnd_ = nullptr;
    std::wstring tooltip_;
};

} // namespace forms
