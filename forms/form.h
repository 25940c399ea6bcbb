#pragma once
// A top-level window object: load, show, hide, unload, modal or modeless,
// measured in pixels or twips, with its events as virtual members.
#include "forms/handles.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace forms {

class Control;
class CommandButton;
class MenuBar;

enum class ScaleMode { Twips, Pixels };

// Pointer shapes, by the numbers form designers use for them.
enum class MousePointer { Default = 0, Arrow = 1, Cross = 2, Hourglass = 11 };
HCURSOR CursorFor(MousePointer p);
// The window under the mouse pointer, the one whose pointer shows now.
HWND WindowUnderPointer();

int TwipsPerPixel();  // 15 at 96 dots per inch

class Form {
public:
    Form();
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    // Creates the window and its controls, then runs Form_Load. Returns false
    // when the design could not be built (LoadError says why).
    bool Load();
    const std::wstring& LoadError() const { return loadError_; }
    void Show(bool modal = false, Form* owner = nullptr);
    void Hide();
    void Unload();                                // Form_Unload, then the window goes
    bool Loaded() const { return hwnd_ != nullptr; }
    bool Visible() const { return hwnd_ && IsWindowVisible(hwnd_); }
    HWND hWnd() const { return hwnd_; }

    std::wstring Caption() const;
    void SetCaption(const std::wstring& text);
    ScaleMode Scale() const { return design_.scale; }
    float ScaleWidth() const;                     // client size, in the form's scale
    float ScaleHeight() const;
    float Width() const;                          // outer size, in twips
    float Height() const;
    void SetWidth(float twips);
    void SetHeight(float twips);
    void Refresh();                               // repaints now
    MousePointer Pointer() const { return pointer_; }
    void SetPointer(MousePointer p) { SetPointer(p, WindowUnderPointer()); }
    void SetPointer(MousePointer p, HWND underPointer);  // shows it at once when underPointer is the form

    // Scale conversions for the controls.
    int ToPixels(float v) const;
    float FromPixels(int px) const;

    // Pieces of the design that controls register.
    void SetMenu(MenuBar* menu);
    MenuBar* Menu() const { return menu_; }
    void SetDefaultButton(CommandButton* b) { default_ = b; }
    void SetCancelButton(CommandButton* b) { cancel_ = b; }
    void AddLine(float x1, float y1, float x2, float y2, COLORREF colour, int width = 1);
    HWND ToolTips();
    HBRUSH BackBrush() const { return back_.get() ? static_cast<HBRUSH>(back_.get()) : GetSysColorBrush(COLOR_BTNFACE); }
    COLORREF BackColor() const { return design_.back; }
    void DockTop(Control* c, int heightPx) { docked_.push_back({c, heightPx, true}); }
    void DockBottom(Control* c, int heightPx) { docked_.push_back({c, heightPx, false}); }
    // Lays the docked controls out along their edges again; a resize does it,
    // and so must whoever shows or hides one of them.
    void LayoutDocked();

    // Keys the message loop hands to the form before the focused control.
    bool PreTranslate(MSG& m);

protected:
    struct Design {
        std::wstring caption;
        DWORD style = WS_OVERLAPPEDWINDOW;
        DWORD exStyle = 0;
        ScaleMode scale = ScaleMode::Twips;
        float clientWidth = 0, clientHeight = 0;  // in the form's scale
        bool centerScreen = false;                // else the system's default place
        bool centerOwner = false;
        int x = CW_USEDEFAULT, y = CW_USEDEFAULT; // screen pixels, when not centred
        COLORREF back = CLR_INVALID;              // CLR_INVALID: button face
        bool keyPreview = false;
        bool showInTaskbar = true;                // false: owned by a hidden window until shown with an owner
        HICON icon = nullptr;
    };
    void SetDesign(const Design& d) { design_ = d; }
    // Called by InitializeComponent when a control of the design cannot be made.
    void FailLoad(const std::wstring& why) { loadError_ = why; }

    virtual void InitializeComponent() {}         // creates the controls of the design
    virtual void Form_Load() {}
    virtual void Form_Resize() {}
    virtual void Form_Unload(int& /*cancel*/) {}
    virtual void Form_KeyDown(int /*keyCode*/, int /*shift*/) {}
    virtual void Form_Paint(HDC) {}

private:
    static LRESULT CALLBACK Proc(HWND, UINT, WPARAM, LPARAM);
    LRESULT Handle(HWND, UINT, WPARAM, LPARAM);
    bool AccessKeyOfLabel(const MSG& m);

    struct LineShape { float x1, y1, x2, y2; COLORREF colour; int width; };
    struct Docked { Control* control; int height; bool top; };

    Design design_;
    HWND hwnd_ = nullptr;
    HWND tooltips_ = nullptr;
    GdiObject back_;
    MenuBar* menu_ = nullptr;
    CommandButton* default_ = nullptr;
    CommandButton* cancel_ = nullptr;
    std::vector<LineShape> lines_;
    std::vector<Docked> docked_;
    MousePointer pointer_ = MousePointer::Default;
    std::wstring loadError_;
    bool controlsReady_ = false;
    bool shown_ = false;
    bool unloading_ = false;
};

// The program's loaded forms, in order of loading.
std::vector<Form*>& Forms();

// Application-wide facts and the message loop.
struct App {
    // The program's title, set before any window is made: message boxes
    // without a title of their own show it, and window class names begin with it.
    static std::wstring Title;
    static HINSTANCE Instance();
    // Runs until the last form is unloaded; returns the exit code.
    static int Run();
    // Handles the messages waiting now (for tests and busy code).
    static void DoEvents();
    // Deletes the form object once the current message is done (after Unload).
    static void DeleteLater(Form* f);
};

} // namespace forms
