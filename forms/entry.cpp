#include "forms/entry.h"

#include "forms/control.h"
#include "forms/dialogs.h"
#include "forms/form.h"

#include <commctrl.h>
#include <new>
#include <stdexcept>

namespace forms {

std::wstring RegisterWindowClass(const WindowClass& c) {
    std::wstring name = App::Title + c.kind;
    WNDCLASSEXW wc = {};
    wc.cbSize = sizeof(wc);
    if (GetClassInfoExW(App::Instance(), name.c_str(), &wc)) return name;
    wc = {};
    wc.cbSize = sizeof(wc);
    wc.style = c.style;
    wc.lpfnWndProc = c.proc;
    wc.hInstance = App::Instance();
    wc.hCursor = c.arrowCursor ? LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)) : nullptr;  // IDC_ARROW
    wc.hbrBackground = c.background;
    wc.lpszClassName = name.c_str();
    RegisterClassExW(&wc);
    return name;
}

namespace {

std::wstring WindowText(HWND h) {
    wchar_t buf[256] = L"";
    if (h) GetWindowTextW(h, buf, 256);
    return buf;
}

std::wstring ClassOf(HWND h) {
    wchar_t buf[64] = L"";
    if (h) GetClassNameW(h, buf, 64);
    return buf;
}

// A menu item's text without its access key marks and shortcut.
std::wstring MenuItemText(HWND root, UINT id) {
    HMENU menu = root ? GetMenu(root) : nullptr;
    wchar_t buf[256] = L"";
    if (!menu || GetMenuStringW(menu, id, buf, 256, MF_BYCOMMAND) <= 0) return L"";
    std::wstring text;
    for (const wchar_t* p = buf; *p && *p != L'\t'; ++p)
        if (*p != L'&') text.push_back(*p);
    return text;
}

// The name a control shows the user: its caption, else its tooltip.
std::wstring ControlName(HWND h) {
    std::wstring name = WindowText(h);
    if (name.empty())
        if (Control* c = Control::FromHwnd(h)) name = c->ToolTipText();
    return name;
}

std::wstring Quoted(const std::wstring& s) { return L"\"" + s + L"\""; }

std::wstring CommandAction(HWND root, WPARAM w, LPARAM l) {
    HWND from = reinterpret_cast<HWND>(l);
    if (!from) {
        const std::wstring item = MenuItemText(root, LOWORD(w));
        return item.empty() ? L"a menu command" : L"the menu command " + Quoted(item);
    }
    const std::wstring cls = ClassOf(from);
    if (lstrcmpiW(cls.c_str(), L"BUTTON") == 0) {
        const std::wstring name = ControlName(from);
        return name.empty() ? L"a button" : L"the button " + Quoted(name);
    }
    if (lstrcmpiW(cls.c_str(), L"COMBOBOX") == 0) return L"a choice in a list";
    return L"a control's command";
}

std::wstring NotifyAction(LPARAM l) {
    const auto* n = reinterpret_cast<const NMHDR*>(l);
    const std::wstring cls = n ? ClassOf(n->hwndFrom) : L"";
    if (cls == TOOLBARCLASSNAMEW) return L"a toolbar button";
    if (cls == WC_TABCONTROLW) return L"a change of tab";
    return L"a control's notification";
}

std::wstring MessageAction(HWND h, UINT m, WPARAM w, LPARAM l) {
    switch (m) {
    case WM_LBUTTONDOWN: case WM_RBUTTONDOWN: case WM_MBUTTONDOWN:
    case WM_LBUTTONDBLCLK: case WM_RBUTTONDBLCLK: case WM_MBUTTONDBLCLK:
        return L"a mouse press";
    case WM_LBUTTONUP: case WM_RBUTTONUP: case WM_MBUTTONUP:
        return L"a mouse click";
    case WM_MOUSEMOVE: return L"a mouse move";
    case WM_KEYDOWN: case WM_SYSKEYDOWN: case WM_CHAR: case WM_SYSCHAR:
        return L"a key press";
    case WM_COMMAND: return CommandAction(GetAncestor(h, GA_ROOT), w, l);
    case WM_NOTIFY: return NotifyAction(l);
    case WM_PAINT: case WM_ERASEBKGND: case WM_NCPAINT:
        return L"drawing the window";
    case WM_SIZE: case WM_MOVE: case WM_WINDOWPOSCHANGED: case WM_GETMINMAXINFO:
        return L"sizing the window";
    case WM_CLOSE: case WM_DESTROY: case WM_NCDESTROY:
        return L"closing the window";
    case WM_NCCREATE: case WM_CREATE:
        return L"opening the window";
    case WM_TIMER: return L"a timer event";
    case WM_SETCURSOR: return L"setting the mouse pointer";
    default: return L"an event of the window";
    }
}

// What the error says, in the user's words where we know them.
std::wstring Describe(std::exception_ptr error) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const std::bad_alloc&) {
        return L"There was not enough memory.";
    } catch (const std::exception& e) {
        const char* what = e.what();
        const int n = MultiByteToWideChar(CP_ACP, 0, what, -1, nullptr, 0);
        if (n > 1) {
            std::wstring text(size_t(n), L'\0');
            MultiByteToWideChar(CP_ACP, 0, what, -1, &text[0], n);
            text.resize(size_t(n - 1));
            return text;
        }
    } catch (...) {
    }
    return L"An unexpected error happened.";
}

bool g_showing = false;
int g_missed = 0;
std::wstring g_lastMissed;

struct Showing {
    Showing() { g_showing = true; }
    ~Showing() {
        g_showing = false;
        g_missed = 0;
        g_lastMissed.clear();
    }
};

} // namespace

std::wstring ActionOf(HWND h, UINT message, WPARAM w, LPARAM l) {
    std::wstring action = MessageAction(h, message, w, l);
    const std::wstring caption = WindowText(h ? GetAncestor(h, GA_ROOT) : nullptr);
    if (!caption.empty()) action += L" in " + Quoted(caption);
    return action;
}

void ReportFailure(const std::wstring& action, std::exception_ptr error) noexcept {
    try {
        const std::wstring text = L"An error stopped " + (action.empty() ? std::wstring(L"an action") : action) +
                                  L":\n\n" + Describe(error) + L"\n\nThe program goes on; that action was not finished.";
        if (g_showing) {
            // The message box handles messages while it is up; an error in
            // one of them must not open a box over the box.
            ++g_missed;
            g_lastMissed = text;
            return;
        }
        Showing showing;
        MsgBox(text, MB_OK | MB_ICONERROR);
        if (g_missed > 0) {
            const std::wstring more = std::to_wstring(g_missed) +
                                      (g_missed == 1 ? L" more error came" : L" more errors came") +
                                      L" while that message was shown. The last:\n\n" + g_lastMissed;
            g_missed = 0;
            MsgBox(more, MB_OK | MB_ICONERROR);
        }
    } catch (...) {
        // Not even the message could be made (no memory left): the plain box.
        MessageBoxW(nullptr, L"An action was stopped by an error.", nullptr, MB_OK | MB_ICONERROR | MB_TASKMODAL);
    }
}

} // namespace forms
