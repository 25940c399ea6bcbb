#pragma once
// The plain controls: labels, buttons, combo boxes, frames, tab strips, timers.
#include "forms/control.h"
#include "forms/picture.h"

#include <functional>
#include <string>
#include <vector>

namespace forms {

class Label : public Control {
public:
    void Create(const Parent& p, const std::wstring& caption, float left, float top, float width, float height,
                const Font& font = {});
    std::wstring Caption() const;
    void SetCaption(const std::wstring& text);
};

class CommandButton : public Control {
public:
    // A graphical button shows its picture and no caption.
    void Create(const Parent& p, const std::wstring& caption, float left, float top, float width, float height);
    void CreateGraphical(const Parent& p, const Picture& picture, float left, float top, float width, float height);
    const Picture& GetPicture() const { return picture_; }
    void SetPicture(const Picture& pic);
    void Click() { if (OnClick) OnClick(); }
    std::function<void()> OnClick;
    bool OnCommand(WPARAM w, LPARAM) override;

private:
    Picture picture_;
};

// A drop-down list (no typing) or a drop-down combo (an edit box with a list).
class ComboBox : public Control {
public:
    enum class Style { DropDownCombo, DropDownList };
    void Create(const Parent& p, Style style, float left, float top, float width, const Font& font = {});
    void AddItem(const std::wstring& text, int index = -1);
    void RemoveItem(int index);
    int ListCount() const;
    std::wstring List(int index) const;
    int ListIndex() const;
    // Selects an entry (-1: none) and raises Click, as a user's pick does.
    void SetListIndex(int index);
    std::wstring Text() const;
    void SetText(const std::wstring& text);
    // A combo box's window includes its dropped list: sizing keeps the list's height.
    void SetWidth(float width) override;
    // The height of the closed box, in the form's scale: its selection field
    // grows or shrinks to make it so.
    void SetHeight(float height) override;

    std::function<void()> OnClick;
    // A character typed into the edit box; the handler may change it (0 swallows it).
    std::function<void(int& keyAscii)> OnKeyPress;
    bool OnCommand(WPARAM w, LPARAM) override;

private:
    static LRESULT CALLBACK EditProc(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);
    Style style_ = Style::DropDownList;
    static constexpr int kDroppedHeight = 240;  // pixels, the list included
};

// A borderless container; the controls created in it move and hide with it.
class Frame : public Control {
public:
    void Create(const Parent& p, float left, float top, float width, float height, const std::wstring& caption = L"",
                bool border = false);
    Parent AsParent() { return {form_, hwnd_}; }

private:
    static LRESULT CALLBACK Proc(HWND, UINT, WPARAM, LPARAM);
    static LRESULT Handle(HWND, UINT, WPARAM, LPARAM);
};

class TabStrip : public Control {
public:
    void Create(const Parent& p, const std::vector<std::wstring>& tabs, float left, float top, float width,
                float height, const Font& font = {});
    // Tabs as wide as their captions with this padding beside them (the
    // default is wider), so that a narrow strip shows all its tabs in one row.
    void SetTabPadding(int horizontal, int vertical);
    int TabCount() const;
    int SelectedIndex() const;           // from 1
    // Selects a tab and raises Click, as a user's click does.
    void SetSelectedIndex(int index);
    void Repaint() { InvalidateRect(hwnd_, nullptr, TRUE); UpdateWindow(hwnd_); }
    std::function<void()> OnClick;
    bool OnNotify(NMHDR* n, LRESULT& result) override;
};

// A message-loop timer; ticks while enabled.
class Timer {
public:
    ~Timer();
    int Interval = 0;
    bool Enabled() const { return id_ != 0; }
    void SetEnabled(bool on);
    std::function<void()> OnTimer;

private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD);
    UINT_PTR id_ = 0;
};

} // namespace forms
