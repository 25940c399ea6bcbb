// Starts grimplan.exe where its control library is not registered and checks
// that start-up ends with a message naming the library, and the program ends.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

// The process ID goes in; the windows come out. The same object is passed to every round of the
// search, so a window once found stays noted, even if it has closed since.
struct Found {
    DWORD process;
    HWND box = nullptr;
    HWND main = nullptr;
};

// Returns TRUE for every window so that the enumeration goes on, and one round can find both the
// box and the main window.
BOOL CALLBACK Look(HWND h, LPARAM l) {
    auto* f = reinterpret_cast<Found*>(l);
    DWORD pid = 0;
    GetWindowThreadProcessId(h, &pid);
    if (pid != f->process || !IsWindowVisible(h)) return TRUE;
    wchar_t cls[64];
    GetClassNameW(h, cls, 64);
    // #32770 is the system's class for dialogs, message boxes included.
    if (std::wstring(cls) == L"#32770") f->box = h;
    if (std::wstring(cls) == L"GrimplanForm") {
        wchar_t title[64];
        GetWindowTextW(h, title, 64);
        if (std::wstring(title) == L"Grimplan") f->main = h;
    }
    return TRUE;
}

// Ends the program first, so that a failed run leaves no window open, and returns the driver's
// exit code.
int Fail(const char* why, PROCESS_INFORMATION& pi) {
    std::printf("FAILED: %s\n", why);
    TerminateProcess(pi.hProcess, 1);
    std::printf("0 passed, 1 failed\n");
    return 1;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 2) return 2;
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    // The quotes keep a path with spaces together. CreateProcessW may write to the command line,
    // hence a string of its own.
    std::wstring command = L"\"" + std::wstring(argv[1]) + L"\"";
    STARTUPINFOW si = {};
    si.cb = sizeof(si);
    PROCESS_INFORMATION pi = {};
    if (!CreateProcessW(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, temp, &si, &pi)) {
        std::printf("FAILED: grimplan.exe could not be started (%lu)\n0 passed, 1 failed\n", GetLastError());
        return 1;
    }
    Found f{pi.dwProcessId};
    // 300 rounds of 100 ms make the 30 s.
    for (int i = 0; i < 300 && !f.box; ++i) {
        Sleep(100);
        EnumWindows(&Look, reinterpret_cast<LPARAM>(&f));
    }
    if (!f.box) return Fail("no message box appeared within 30 s", pi);
    if (f.main) return Fail("the main window was shown although the control library is missing", pi);
    wchar_t text[1024] = L"";
    GetDlgItemTextW(f.box, 0xFFFF, text, 1024);
    const std::wstring message = text;
    std::printf("message: %ls\n", text);
    if (message.find(L"TETHRIN.OCX") == std::wstring::npos) return Fail("the message does not name TETHRIN.OCX", pi);
    // Posting does not wait for the other process; the wait below has its own limit of 15 s.
    PostMessageW(f.box, WM_COMMAND, IDOK, 0);
    if (WaitForSingleObject(pi.hProcess, 15000) != WAIT_OBJECT_0) return Fail("the program did not end", pi);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    std::printf("1 passed, 0 failed\n");
    return 0;
}
