/*
 * Times start-up from two sides: in-process, by repeating calls that loading the main window
 * makes, and from outside, by launching programs and watching the desktop until their windows
 * show. For the outside view TimeStart fills a Shown record per awaited window and polls with Look
 * until the window is found or time runs out. Medians of the repeated starts are then compared,
 * with the time of the start-up count taken off the program's own figure. The in-process half
 * creates frmMain and the clamp control itself, so COM must already be initialised on the calling
 * thread.
 */
#include "bench/startup.h"

#include "app/frmMain.h"
#include "app/tethrin_host.h"
#include "bench/timing.h"
#include "handles/owned.h"
#include "rules/palette_table.h"

#include <windows.h>

#include <cstdio>
#include <cwctype>
#include <functional>
#include <vector>

namespace {

double Median(int runs, const std::function<void()>& run) {
    return MedianMs([&](int) { run(); }, [] {}, runs);
}

void Step(const char* what, double ms) { std::printf("  %-58s %9.2f\n", what, ms); }

// The count of start-up, as the program runs it.
double CountMs() {
    return Median(5, [] {
        // The volatile counter obliges the compiler to perform every load and store; a plain one
        // would let it drop the empty loop and the time would fall to nothing.
        for (volatile long i = 1; i <= 9000000; i = i + 1) {
        }
    });
}

struct Shown {
    DWORD process;
    const wchar_t* cls;
    const wchar_t* caption;  // null: any
    HWND found = nullptr;
};

// Returning TRUE lets EnumWindows go on, FALSE ends it at the match. Hidden windows are passed
// over, so the time taken is that of showing, not of creation.
BOOL CALLBACK Look(HWND h, LPARAM l) {
    auto* s = reinterpret_cast<Shown*>(l);
    DWORD pid = 0;
    GetWindowThreadProcessId(h, &pid);
    if (pid != s->process || !IsWindowVisible(h)) return TRUE;
    wchar_t cls[64] = L"", text[64] = L"";
    GetClassNameW(h, cls, 64);
    GetWindowTextW(h, text, 64);
    // A null caption matches any title, but an empty one matches only an untitled window. That is
    // how two windows of the same class are told apart.
    if (lstrcmpW(cls, s->cls) != 0 || (s->caption && lstrcmpW(text, s->caption) != 0)) return TRUE;
    s->found = h;
    return FALSE;
}

// Starts a program and gives the times, from the start, at which each of the
// windows asked for shows (0 when one did not within 20 s).
std::vector<double> TimeStart(const std::wstring& path, const std::wstring& folder,
                              std::vector<std::pair<const wchar_t*, const wchar_t*>> windows,
                              const std::wstring& arguments = L"") {
    std::vector<double> at(windows.size(), 0.0);
    // The quotes keep a path with spaces in one piece. The string is a local, writable copy
    // because CreateProcessW may modify its command line.
    std::wstring command = L"\"" + path + L"\"" + (arguments.empty() ? L"" : L" " + arguments);
    STARTUPINFOW si = {};
    si.cb = sizeof(si);
    PROCESS_INFORMATION pi = {};
    const double start = NowMs();
    if (!CreateProcessW(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &si, &pi))
        return at;
    const handles::Handle thread(pi.hThread), process(pi.hProcess);
    // Windows are awaited in the order given and share one 20 s allowance counted from the start.
    // If the first uses it all up, the loop for the second is never entered and both stay 0. A
    // window that shows before its turn gets the time at which it is looked for, so list them in
    // order of appearance.
    for (size_t i = 0; i < windows.size(); ++i) {
        Shown s{pi.dwProcessId, windows[i].first, windows[i].second};
        while (!s.found && NowMs() - start < 20000) {
            EnumWindows(&Look, reinterpret_cast<LPARAM>(&s));
            if (!s.found) Sleep(1);
        }
        if (s.found) at[i] = NowMs() - start;
    }
    TerminateProcess(pi.hProcess, 0);
    // TerminateProcess only begins the ending. Waiting keeps the old process from competing with
    // the next start or holding files in the folder.
    WaitForSingleObject(pi.hProcess, 10000);
    return at;
}

BOOL CALLBACK CountOne(HWND, LPARAM l) {
    ++*reinterpret_cast<int*>(l);
    return TRUE;
}

// How many windows the main window holds, at every depth, once loaded.
int MainWindowChildren() {
    auto* f = new frmMain;
    int n = 0;
    // A failed load leaves n at 0, and the crowded bare window is then started with no children.
    if (f->Load()) EnumChildWindows(f->hWnd(), &CountOne, reinterpret_cast<LPARAM>(&n));
    f->Unload();
    delete f;
    forms::App::DoEvents();
    return n;
}

} // namespace

void PrintLoadSteps(double firstLoadMs) {
    std::printf("\nstart-up: loading the main window (ms; the steps warm, median of 5)\n");
    Step("main window Load, the first in the process", firstLoadMs);
    std::vector<double> loads;
    // The clock stops before Unload, so taking the window down is not counted; Median would time
    // the whole body.
    for (int i = 0; i < 5; ++i) {
        auto* f = new frmMain;
        const double start = NowMs();
        f->Load();
        loads.push_back(NowMs() - start);
        f->Unload();
        delete f;
        forms::App::DoEvents();
    }
    Step("main window Load again (pictures kept)", MedianOf(loads));
    Step("  the 76 palette pictures, each decoded", Median(5, [] {
             for (const TileEntry& e : kPalette) {
                 std::wstring name = e.BoxName;
                 for (auto& c : name) c = static_cast<wchar_t>(std::towupper(c));
                 forms::LoadPictureResource(name.c_str());
             }
         }));
    static const wchar_t* const kOthers[] = {
        L"UI_TOOLBAR", L"TILEMODE", L"WALLMODE", L"DOORMODE", L"ROTATELEFT", L"ROTATERIGHT",
        L"PBWALLVERTICAL", L"PBWALLHORIZONTAL", L"PBDOORVERTICAL", L"PBDOORHORIZONTAL", L"PBSECRETVERTICAL",
        L"PBSECRETHORIZONTAL", L"PTWALLVERTICAL", L"PTWALLHORIZONTAL", L"PTDOORVERTICAL", L"PTDOORHORIZONTAL",
        L"PTSECRETVERTICAL", L"PTSECRETHORIZONTAL"};
    Step("  the toolbar, mode, rotation and piece pictures, each decoded", Median(5, [] {
             for (const wchar_t* name : kOthers) forms::LoadPictureResource(name);
         }));
    Step("  the clamp control, created and loaded", Median(5, [] {
             // The host is local to the run, so its destruction is timed too.
             TethrinHost host;
             host.Create();
         }));
    auto blank = forms::Bitmap::Create(617, 484, GetSysColor(COLOR_WINDOW));
    Step("  the first snapshot, written", Median(5, [&] {
             std::wstring error;
             if (blank) forms::SavePicture(*blank, L"bench-snapshot.~mp", error);
         }));
    DeleteFileW(L"bench-snapshot.~mp");
    Step("the splash picture, decoded", Median(5, [] { forms::LoadPictureResource(L"SPLASH"); }));
}

bool PrintStartupRatio(const std::wstring& program, const std::wstring& bare) {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    const std::wstring folder = std::wstring(temp) + L"grimplan-bench-start-" + std::to_wstring(GetCurrentProcessId());
    CreateDirectoryW(folder.c_str(), nullptr);
    constexpr int kStarts = 7;
    const int children = MainWindowChildren();
    std::vector<double> bareShown, crowdedShown, splashShown, mainShown;
    bool ok = true;
    // The three starts take turns within each round, so that a change in the machine's load falls
    // on all of them alike.
    for (int i = 0; i < kStarts; ++i) {
        const auto b = TimeStart(bare, folder, {{L"BareWindow", nullptr}});
        const auto g = TimeStart(program, folder, {{L"GrimplanForm", L""}, {L"GrimplanForm", L"Grimplan"}});
        const auto c = TimeStart(bare, folder, {{L"BareWindow", nullptr}}, std::to_wstring(children));
        // One missing window makes ok false for good. Its 0 still enters the median, which is why
        // the printed line carries a warning.
        ok = ok && b[0] > 0 && g[0] > 0 && g[1] > 0 && c[0] > 0;
        bareShown.push_back(b[0]);
        splashShown.push_back(g[0]);
        mainShown.push_back(g[1]);
        crowdedShown.push_back(c[0]);
    }
    DeleteFileW((folder + L"\\gptmp.~mp").c_str());
    // RemoveDirectoryW removes only an empty folder, so the file has to go first.
    RemoveDirectoryW(folder.c_str());
    const double count = CountMs();
    const double bareMs = MedianOf(bareShown), splashMs = MedianOf(splashShown), mainMs = MedianOf(mainShown);
    const double crowdedMs = MedianOf(crowdedShown);
    std::printf("\nstart-up from outside: each started %d times, alternately, as new processes (median ms)\n", kStarts);
    Step("a bare Win32 window shows", bareMs);
    Step("Grimplan's splash shows", splashMs);
    Step("Grimplan's main window shows", mainMs);
    Step("  of which the count of 9,000,000", count);
    Step("  from the splash to the main window, beyond the count", mainMs - splashMs - count);
    // With the bare window at 88 ms, the main window at 130 and the count at 20, this gives (130 -
    // 20) / 88 = 1.25. The target is only printed: the return value depends on the windows
    // showing, not on the ratio.
    const double ratio = bareMs > 0 ? (mainMs - count) / bareMs : 0;
    std::printf("  start-up beyond the count over the bare window: %.2f (target at most 1.5)%s\n", ratio,
                ok ? "" : "; A WINDOW DID NOT SHOW");
    // The window system's own share: the same number of windows, with no
    // program of ours in them.
    char what[96];
    std::snprintf(what, sizeof what, "a bare window holding %d plain child windows shows", children);
    Step(what, crowdedMs);
    std::printf("  that window over the bare window: %.2f (the platform's floor for as many windows)\n",
                bareMs > 0 ? crowdedMs / bareMs : 0);
    return ok;
}
