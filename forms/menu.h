#pragma once
// A form's menu bar, built from a table: captions with access keys, shortcuts
// that work as accelerators, hidden items left out, checked and enabled states.
#include "forms/handles.h"

#include <functional>
#include <stdexcept>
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
    // The window takes the menu's handle; until then the menu bar owns it.
    void Attach(HWND window);
    // Runs the item of a menu command; false when the id is none of ours.
    bool Run(UINT id);
    HACCEL Accelerators() const { return accel_.get(); }
    HMENU Handle() const { return menu_; }
    const std::vector<MenuItem>& Items() const { return items_; }
    static constexpr UINT kFirstId = 1000;

protected:
    MenuItem& At(size_t position) { return items_.at(position); }
    void SetChecked(size_t position, bool on);
    void SetEnabled(size_t position, bool on);

private:
    std::vector<MenuItem> items_;
    OwnedMenu owned_;                    // the menu, until a window takes it
    HMENU menu_ = nullptr;
    OwnedAccel accel_;
};

// A menu bar whose items are named by the enumerators of Key: item k of the
// table is the one at the enumerator's place, and its command id is Id(k).
template <class Key>
class KeyedMenuBar : public MenuBar {
public:
    struct Row {
        Key key;
        MenuItem item;
    };
    // The rows come in the order of Key, one for each enumerator.
    void Build(std::vector<Row> rows) {
        std::vector<MenuItem> items;
        items.reserve(rows.size());
        for (Row& r : rows) {
            if (static_cast<size_t>(r.key) != items.size()) throw std::logic_error("menu table out of order");
            items.push_back(std::move(r.item));
        }
        MenuBar::Build(std::move(items));
    }
    MenuItem& Item(Key k) { return At(static_cast<size_t>(k)); }
    bool Checked(Key k) { return Item(k).checked; }
    bool Enabled(Key k) { return Item(k).enabled; }
    void SetChecked(Key k, bool on) { MenuBar::SetChecked(static_cast<size_t>(k), on); }
    void SetEnabled(Key k, bool on) { MenuBar::SetEnabled(static_cast<size_t>(k), on); }
    static constexpr UINT Id(Key k) { return kFirstId + static_cast<UINT>(k); }
};

} // namespace forms
