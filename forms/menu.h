#pragma once
// A form's menu bar, built from a table: captions with access keys, shortcuts
// that work as accelerators, hidden items left out, checked and enabled states.
#include "forms/handles.h"

#include <functional>
#include <string>
#include <vector>

namespace forms {

struct Shortcut {
    BYTE modifiers = 0;   // FCONTROL, FSHIFT, FALT
    WORD key = 0;         // virtual key; 0: none
};
inline Shortcut Ctrl(char letter) { return {FCONTROL, static_cast<WORD>(letter)}; }

struct MenuItem {
    int level = 0;                       // 0: a menu of the bar, 1: an item in it
    std::wstring name;                   // the control's name
    std::wstring caption;                // "-" is a separator line
    Shortcut shortcut;
    bool visible = true;
    bool checked = false;
    bool enabled = true;
    std::function<void()> onClick;
    UINT id = 0;                         // given by the menu bar
};

class MenuBar {
public:
    void Build(std::vector<MenuItem> items);
    void Attach(HWND window);
    MenuItem& Item(const std::wstring& name);
    bool Checked(const std::wstring& name) { return Item(name).checked; }
    bool Enabled(const std::wstring& name) { return Item(name).enabled; }
    void SetChecked(const std::wstring& name, bool on);
    void SetEnabled(const std::wstring& name, bool on);
    // Runs the item of a menu command; false when the id is none of ours.
    bool Run(UINT id);
    HACCEL Accelerators() const { return accel_.get(); }
    HMENU Handle() const { return menu_; }
    const std::vector<MenuItem>& Items() const { return items_; }
    static constexpr UINT kFirstId = 1000;

private:
    std::vector<MenuItem> items_;
    HMENU menu_ = nullptr;               // owned by the window it is attached to
    OwnedAccel accel_;
    HWND window_ = nullptr;
};

} // namespace forms
