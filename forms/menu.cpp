#include "forms/menu.h"

namespace forms {

namespace {
std::wstring ShortcutText(const Shortcut& s) {
    if (!s.key) return L"";
    std::wstring t;
    if (s.modifiers & FCONTROL) t += L"Ctrl+";
    if (s.modifiers & FSHIFT) t += L"Shift+";
    if (s.modifiers & FALT) t += L"Alt+";
    t += static_cast<wchar_t>(s.key);
    return t;
}
} // namespace

void MenuBar::Build(std::vector<MenuItem> items) {
    items_ = std::move(items);
    owned_.reset(CreateMenu());
    menu_ = owned_.get();
    HMENU popup = nullptr;
    bool popupShown = false;
    std::vector<ACCEL> accels;
    for (size_t i = 0; i < items_.size(); ++i) {
        MenuItem& it = items_[i];
        it.id = kFirstId + static_cast<UINT>(i);
        if (it.level == 0) {
            popupShown = it.visible;
            popup = popupShown ? CreatePopupMenu() : nullptr;
            if (popup)
                AppendMenuW(menu_, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(popup), it.caption.c_str());
            continue;
        }
        // A hidden item, or any item of a hidden menu, is not shown and has no shortcut.
        if (!it.visible || !popupShown || !popup) continue;
        if (it.caption == L"-") {
            AppendMenuW(popup, MF_SEPARATOR, 0, nullptr);
            continue;
        }
        std::wstring text = it.caption;
        if (it.shortcut.key) text += L"\t" + ShortcutText(it.shortcut);
        UINT flags = MF_STRING | (it.checked ? MF_CHECKED : 0) | (it.enabled ? 0 : MF_GRAYED);
        AppendMenuW(popup, flags, it.id, text.c_str());
        if (it.shortcut.key)
            accels.push_back({static_cast<BYTE>(FVIRTKEY | it.shortcut.modifiers), it.shortcut.key, static_cast<WORD>(it.id)});
    }
    if (!accels.empty()) accel_.reset(CreateAcceleratorTableW(accels.data(), static_cast<int>(accels.size())));
}

void MenuBar::Attach(HWND window) {
    if (::SetMenu(window, menu_)) owned_.release();   // destroyed with the window from now on
    DrawMenuBar(window);
}

void MenuBar::SetChecked(size_t position, bool on) {
    MenuItem& it = At(position);
    it.checked = on;
    CheckMenuItem(menu_, it.id, MF_BYCOMMAND | (on ? MF_CHECKED : MF_UNCHECKED));
}

void MenuBar::SetEnabled(size_t position, bool on) {
    MenuItem& it = At(position);
    it.enabled = on;
    EnableMenuItem(menu_, it.id, MF_BYCOMMAND | (on ? MF_ENABLED : MF_GRAYED));
}

bool MenuBar::Run(UINT id) {
    if (id < kFirstId || id >= kFirstId + items_.size()) return false;
    MenuItem& it = items_[id - kFirstId];
    // An accelerator of a greyed item does nothing, as its menu item would.
    if (it.enabled && it.onClick) it.onClick();
    return true;
}

} // namespace forms
