/*
 * Starts the program as a child process, finds its windows by process, class, caption or position,
 * and works them with window messages from outside. The constructor must have found the main
 * window and canvas before the input methods have a target, so a test checks Started() first.
 * Input is mostly posted and returns before the program has acted on it; results are therefore
 * awaited by polling through WaitFor, which the dialog methods share. A failed wait is recorded as
 * a test failure at once, and callers only see false or a null handle.
 */
#include "tests/e2e/program.h"

#include "forms/bars.h"
#include "handles/owned.h"
#include "tests/support/files.h"

#include <commctrl.h>
#include <shellapi.h>

#include <gtest/gtest.h>


namespace {

// Bounds each polling wait and also the wait for the process to end in WaitExit.
constexpr DWORD kDeadlineMs = 20000;
constexpr UINT kFileNameControl = 0x47C;   // the file name box of a common file dialog


DWORD ProcessOf(HWND h) {
    DWORD pid = 0;
    GetWindowThreadProcessId(h, &pid);
    return pid;
}

bool IsClass(HWND h, const wchar_t* cls) {
    wchar_t name[64] = {};
    GetClassNameW(h, name, 64);
    return _wcsicmp(name, cls) == 0;
}

std::wstring TextOf(HWND h) {
    wchar_t text[256] = {};
    GetWindowTextW(h, text, 256);
    return text;
}

// The visible top-level window of a process with this class and caption.
struct TopLevelSearch {
    DWORD pid;
    const wchar_t* cls;
    const std::wstring* caption;
    HWND found;
};

// Enumeration callback: TRUE moves on to the next window, FALSE stops with the match stored. The
// class matters as well as the caption, since a message box can be titled "Grimplan" just like the
// main window.
BOOL CALLBACK MatchTopLevel(HWND h, LPARAM l) {
    auto* s = reinterpret_cast<TopLevelSearch*>(l);
    if (ProcessOf(h) != s->pid || !IsWindowVisible(h) || !IsClass(h, s->cls) || TextOf(h) != *s->caption)
        return TRUE;
    s->found = h;
    return FALSE;
}

HWND TopLevel(DWORD pid, const wchar_t* cls, const std::wstring& caption) {
    TopLevelSearch s{pid, cls, &caption, nullptr};
    EnumWindows(&MatchTopLevel, reinterpret_cast<LPARAM>(&s));
    return s.found;
}

// Packs client coordinates as mouse messages carry them, x in the low word and y in the high word.
// The casts keep a negative x from spilling into y: -1 becomes 0xFFFF.
LPARAM At(int x, int y) { return MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y)); }

} // namespace

std::wstring ProgramPath() {
    int argc = 0;
    const handles::Local<LPWSTR> argv(CommandLineToArgvW(GetCommandLineW(), &argc));
    std::wstring path;
    // Arguments starting with "--", such as the test framework's flags, are skipped; of several
    // others the last one wins, and with none the path stays empty.
    for (int i = 1; i < argc; ++i)
        if (std::wstring(argv.get()[i]).rfind(L"--", 0) != 0) path = argv.get()[i];
    // For example, /opt/grimplan.exe becomes Z:\opt\grimplan.exe.
    if (!path.empty() && path[0] == L'/') {
        for (auto& c : path)
            if (c == L'/') c = L'\\';
        path = L"Z:" + path;
    }
    return path;
}

// The condition is tested before the clock, so it runs at least once, and one that already holds
// costs no sleep. The unsigned subtraction stays right when the tick count wraps round to zero.
bool WaitFor(const std::wstring& what, const std::function<bool()>& ready) {
    const DWORD start = GetTickCount();
    for (;;) {
        if (ready()) return true;
        if (GetTickCount() - start > kDeadlineMs) {
            ADD_FAILURE() << "timed out waiting for " << Narrow(what);
            return false;
        }
        Sleep(20);
    }
}

Program::Program(const std::wstring& folder) {
    const std::wstring exe = ProgramPath();
    if (exe.empty() || GetFileAttributesW(exe.c_str()) == INVALID_FILE_ATTRIBUTES) {
        ADD_FAILURE() << "grimplan.exe not found; pass its path on the command line (got \"" << Narrow(exe) << "\")";
        return;
    }
    // CreateProcessW may write to its command line, so it gets a modifiable buffer; the quotes
    // keep a path with spaces together as one argument.
    std::wstring command = L"\"" + exe + L"\"";
    STARTUPINFOW si = {};
    si.cb = sizeof(si);
    if (!CreateProcessW(exe.c_str(), &command[0], nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &si,
                        &process_)) {
        ADD_FAILURE() << "CreateProcess of " << Narrow(exe) << " failed: " << GetLastError();
        // Leaves no handles behind, so the destructor returns at once.
        process_ = {};
        return;
    }
    HWND main = nullptr;
    if (!WaitFor(L"the main window \"Grimplan\" to be shown", [&] {
            main = TopLevel(process_.dwProcessId, L"GrimplanForm", L"Grimplan");
            return main != nullptr;
        }))
        return;
    // The window exists before its children: wait for the last ones made.
    HWND canvas = nullptr;
    if (!WaitFor(L"the canvas and the palette pages", [&] {
            canvas = ChildAt(main, L"GrimplanPictureBox", 300, 200);
            return canvas && ChildAt(main, L"BUTTON", 60, 42) && ChildAt(main, L"GrimplanFrame", 40, 300);
        }))
        return;
    // Set only after both waits succeed, so Started() is false after any earlier return, while
    // process_ still lets the destructor end a program that did start.
    main_ = main;
    canvas_ = canvas;
}

Program::~Program() {
    if (!process_.hProcess) return;
    // A zero timeout merely asks whether the process still runs. TerminateProcess does not wait
    // for the end, hence the second, bounded wait before the handles are closed.
    if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
        TerminateProcess(process_.hProcess, 1);
        WaitForSingleObject(process_.hProcess, 5000);
    }
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
}

HWND Program::ChildAt(HWND parent, const wchar_t* cls, int x, int y) {
    for (HWND h = GetWindow(parent, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) {
        if (!IsWindowVisible(h) || !IsClass(h, cls)) continue;
        RECT r;
        GetWindowRect(h, &r);
        // Converts the rectangle's two corners from screen to parent coordinates. The right and
        // bottom edges are exclusive, so a point on the border of two adjoining children belongs
        // to one of them.
        MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&r), 2);
        if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return h;
    }
    return nullptr;
}

HWND Program::VisiblePage() const {
    for (HWND h = GetWindow(main_, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT))
        if (IsWindowVisible(h) && IsClass(h, L"GrimplanFrame")) return h;
    return nullptr;
}

void Program::Click(HWND window, int x, int y) {
    PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, At(x, y));
    PostMessageW(window, WM_LBUTTONUP, 0, At(x, y));
}

void Program::Press(int button, int x, int y) {
    if (button == 1) PostMessageW(canvas_, WM_LBUTTONDOWN, MK_LBUTTON, At(x, y));
    else PostMessageW(canvas_, WM_RBUTTONDOWN, MK_RBUTTON, At(x, y));
}

// The button state travels in the message itself; posting a press does not change the real state
// of the mouse.
void Program::Drag(int x, int y) { PostMessageW(canvas_, WM_MOUSEMOVE, MK_LBUTTON, At(x, y)); }

void Program::Release(int button, int x, int y) {
    PostMessageW(canvas_, button == 1 ? WM_LBUTTONUP : WM_RBUTTONUP, 0, At(x, y));
}

void Program::Menu(UINT id) { PostMessageW(main_, WM_COMMAND, MAKEWPARAM(id, 0), 0); }

void Program::ToolbarButton(int position) {
    HWND toolbar = FindWindowExW(main_, nullptr, TOOLBARCLASSNAMEW, nullptr);
    ASSERT_NE(toolbar, nullptr) << "no toolbar in the main window";
    PostMessageW(main_, WM_COMMAND, MAKEWPARAM(forms::Toolbar::kFirstId + position, 0),
                 reinterpret_cast<LPARAM>(toolbar));
}

// Posted, not sent, so that it comes after the input posted before it.
void Program::ClickButton(HWND button) { PostMessageW(button, BM_CLICK, 0, 0); }

void Program::SelectTileSet(int index) {
    HWND combo = ChildAt(main_, L"ComboBox", 60, 168);
    ASSERT_NE(combo, nullptr) << "no tile set selector at (60, 168)";
    // CB_SETCURSEL changes the selection without notifying the parent, so the CBN_SELCHANGE that a
    // user's pick would cause is posted after it.
    PostMessageW(combo, CB_SETCURSEL, WPARAM(index), 0);
    PostMessageW(GetParent(combo), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(combo), CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(combo));
}

void Program::SelectTab(HWND tabStrip, int index) {
    // The arrow keys, as a user does when the tab is scrolled out of the strip.
    for (int step = 0; step < 8; ++step) {
        // Sent rather than posted, because the answer is needed here. From tab 0 to tab 3 this
        // takes three right-arrow presses, and the fourth round finds the index reached. Each
        // round waits for the selection to move before pressing again, so no key is counted twice.
        const int current = int(SendMessageW(tabStrip, TCM_GETCURSEL, 0, 0));
        if (current == index) return;
        const WPARAM key = current < index ? VK_RIGHT : VK_LEFT;
        PostMessageW(tabStrip, WM_KEYDOWN, key, 1);
        PostMessageW(tabStrip, WM_KEYUP, key, 0xC0000001);
        if (!WaitFor(L"tab " + std::to_wstring(index) + L" to come closer",
                     [&] { return int(SendMessageW(tabStrip, TCM_GETCURSEL, 0, 0)) != current; }))
            return;
    }
    ADD_FAILURE() << "tab " << index << " was not reached";
}

HWND Program::WaitDialog(const std::wstring& title) {
    HWND dialog = nullptr;
    WaitFor(L"the dialog \"" + title + L"\"", [&] {
        dialog = TopLevel(process_.dwProcessId, L"#32770", title);
        return dialog != nullptr;
    });
    return dialog;
}

bool Program::DialogGone(HWND dialog, const std::wstring& title) {
    // Waiting until the window is destroyed keeps a following WaitDialog with the same title from
    // finding the old box.
    return WaitFor(L"the dialog \"" + title + L"\" to close", [&] { return !IsWindow(dialog); });
}

BOOL CALLBACK AddStaticText(HWND child, LPARAM out) {
    if (IsClass(child, L"Static")) {
        wchar_t text[2048] = {};
        GetWindowTextW(child, text, 2048);
        *reinterpret_cast<std::wstring*>(out) += std::wstring(text) + L"\n";
    }
    return TRUE;
}

std::wstring Program::DialogText(HWND dialog) {
    std::wstring text;
    EnumChildWindows(dialog, AddStaticText, reinterpret_cast<LPARAM>(&text));
    return text;
}

bool Program::Answer(const std::wstring& title, int button) {
    HWND box = WaitDialog(title);
    if (!box) return false;
    PostMessageW(box, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
    return DialogGone(box, title);
}

bool Program::ChooseFile(const std::wstring& title, const std::wstring& path) {
    HWND dialog = WaitDialog(title);
    if (!dialog) return false;
    HWND name = GetDlgItem(dialog, kFileNameControl);
    if (!name) {
        ADD_FAILURE() << "the dialog \"" << Narrow(title) << "\" has no file name box";
        return false;
    }
    // Sent, so the path is in the box before the confirmation is posted; Windows copies
    // WM_SETTEXT's string across the process boundary.
    SendMessageW(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(path.c_str()));
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    return DialogGone(dialog, title);
}

std::wstring Program::Caption() const { return TextOf(main_); }

bool Program::WaitExit(DWORD& code) {
    // On failure `code` is left as the caller set it.
    if (!process_.hProcess || WaitForSingleObject(process_.hProcess, kDeadlineMs) != WAIT_OBJECT_0) {
        ADD_FAILURE() << "timed out waiting for grimplan.exe to end";
        return false;
    }
    GetExitCodeProcess(process_.hProcess, &code);
    return true;
}
