#pragma once
// The real grimplan.exe, started in a folder of its own and worked from this
// process as a user would: posted mouse messages, menu and button commands,
// answers to its message boxes and file dialogs. Every wait has a deadline and
// fails the test with what it waited for; the program is killed if the test
// leaves it running.
#include <windows.h>

#include <functional>
#include <string>

// The path of grimplan.exe given on the command line (a Unix path under Wine
// is turned into its Z: form).
std::wstring ProgramPath();

// Polls `ready` every 20 ms until it holds or about 20 s have passed; adds a
// test failure naming `what` and returns false on time-out.
bool WaitFor(const std::wstring& what, const std::function<bool()>& ready);

class Program {
public:
    // Starts the program with `folder` as its working directory and waits
    // until its main window is shown with its children.
    explicit Program(const std::wstring& folder);
    ~Program();   // kills the program if it is still running
    bool Started() const { return main_ != nullptr; }
    bool Running() const { return process_.hProcess && WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT; }

    HWND Main() const { return main_; }
    HWND Canvas() const { return canvas_; }
    // The visible direct child of `parent` of window class `cls` whose
    // rectangle contains the point (in `parent`'s client coordinates).
    static HWND ChildAt(HWND parent, const wchar_t* cls, int x, int y);
    // The visible page frame of the palettes (there is one at a time).
    HWND VisiblePage() const;

    // Mouse input on a window, in its client coordinates.
    static void Click(HWND window, int x, int y);                // left press and release
    void Press(int button, int x, int y);                       // on the canvas: 1 left, 2 right
    void Drag(int x, int y);                                    // a move on the canvas, left held
    void Release(int button, int x, int y);
    // A command of the menu bar by its identifier, a toolbar button by position.
    void Menu(UINT id);
    void ToolbarButton(int position);
    void ClickButton(HWND button);                               // a posted BM_CLICK
    void SelectTileSet(int index);                               // as a pick in the drop-down list
    void SelectTab(HWND tabStrip, int index);                    // a click on a tab, from 0

    // The program's dialog box (message box or file dialog) with this title.
    HWND WaitDialog(const std::wstring& title);
    // The texts of a dialog's static controls, one line each (a message box's message).
    static std::wstring DialogText(HWND dialog);
    // Answers a message box by its button (IDYES, IDNO, IDOK ...); true when it went.
    bool Answer(const std::wstring& title, int button);
    // Types the path into a file dialog and confirms it; true when it went.
    bool ChooseFile(const std::wstring& title, const std::wstring& path);

    std::wstring Caption() const;
    // Waits for the process to end; true when it did, with its exit code.
    bool WaitExit(DWORD& code);

private:
    bool DialogGone(HWND dialog, const std::wstring& title);

    PROCESS_INFORMATION process_ = {};
    HWND main_ = nullptr;
    HWND canvas_ = nullptr;
};
