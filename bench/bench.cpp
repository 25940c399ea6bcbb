// Times the editor's operations in-process on the largest canvas the size
// clamp allows, against the machine's own limit for the same bytes measured in
// the same run, and judges each against one 60 Hz frame.
#include "app/frmMain.h"
#include "app/title.h"
#include "bench/steps.h"
#include "bench/startup.h"
#include "bench/timing.h"
#include "forms/busy_pointer.h"
#include "handles/owned.h"

#include <commctrl.h>
#include <ole2.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

std::string Narrow(const std::wstring& w) { return std::string(w.begin(), w.end()); }

// Answers as a user in a hurry would: Yes to the gridlines question, No to
// anything else asked, the scripted path to every file dialog. Any warning or
// error shown is kept: a run that shows one measured a failure.
class BenchDialogs : public forms::DialogService {
public:
    std::wstring file;
    std::vector<std::wstring> problems;

    int Message(HWND, const std::wstring& text, const std::wstring&, UINT style) override {
        const UINT icon = style & MB_ICONMASK;
        if (icon == MB_ICONERROR || icon == MB_ICONWARNING) problems.push_back(text);
        if ((style & MB_TYPEMASK) == MB_YESNOCANCEL) return IDYES;
        return (style & MB_TYPEMASK) == MB_YESNO ? IDNO : IDOK;
    }
    bool File(HWND, const forms::FileDialogRequest&, std::wstring& chosen) override {
        chosen = file;
        return !file.empty();
    }
    bool Printer(HWND) override { return false; }
};

// The limit of the machine for n bytes in memory and f bytes to a file.
double CopyMs(size_t bytes) {
    std::vector<uint8_t> from(bytes, 0x5A), to(bytes);
    return MedianMs([&](int i) {
        from[size_t(i)] = uint8_t(i);
        std::memcpy(to.data(), from.data(), bytes);
    });
}

double WriteMs(size_t bytes, const std::wstring& path) {
    std::vector<uint8_t> data(bytes, 0xA5);
    return MedianMs([&](int) {
        const handles::File f(
            CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
        DWORD wrote = 0;
        WriteFile(f.get(), data.data(), DWORD(bytes), &wrote, nullptr);
    });
}

forms::Picture Pattern(int width, int height) {
    auto b = forms::Bitmap::Create(width, height, 0);
    if (!b) return {};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) b->row(y)[x] = uint32_t(x * 7 + y * 13) & 0xFFFFFF;
    return forms::Picture(std::move(b));
}

std::wstring ScratchFolder() {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    const std::wstring path = std::wstring(temp) + L"grimplan-bench-" + std::to_wstring(GetCurrentProcessId());
    CreateDirectoryW(path.c_str(), nullptr);
    return path;
}

void RemoveFolder(const std::wstring& path) {
    WIN32_FIND_DATAW d;
    if (const handles::FileSearch search(FindFirstFileW((path + L"\\*").c_str(), &d)); search) {
        do {
            if (!(d.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) DeleteFileW((path + L"\\" + d.cFileName).c_str());
        } while (FindNextFileW(search.get(), &d));
    }
    RemoveDirectoryW(path.c_str());
}

int Bench(frmMain& main, BenchDialogs& dialogs, const std::wstring& folder) {
    // The largest window the clamp allows.
    SetWindowPos(main.hWnd(), nullptr, 0, 0, 1600, 1200, SWP_NOZORDER | SWP_NOACTIVATE);
    forms::App::DoEvents();
    RECT window;
    GetWindowRect(main.hWnd(), &window);
    forms::PictureBox& canvas = main.Canvas;
    auto idle = [] { forms::App::DoEvents(); };

    // A map as a user leaves it: New with gridlines, tiles here and there.
    main.mnuFileNew_Click();
    for (int y = 25; y < canvas.ScaleHeight(); y += 100)
        for (int x = 25; x < canvas.ScaleWidth(); x += 60) main.Canvas_MouseDown(1, 0, float(x), float(y));
    const std::wstring map = folder + L"\\map.bmp";
    dialogs.file = map;
    main.mnuFileSaveAs_Click();
    idle();

    const forms::Bitmap& image = canvas.image();
    const size_t imageBytes = size_t(image.width()) * image.height() * 4;
    const size_t fileBytes = forms::EncodeBmp(image).size();
    const double copy = CopyMs(imageBytes);
    const double write = WriteMs(fileBytes, folder + L"\\limit.bin");
    const double limit = copy + write;

    std::printf("Window %ld x %ld, canvas %d x %d (image %d x %d, %zu bytes; map file %zu bytes); median of %d runs.\n",
                window.right - window.left, window.bottom - window.top, canvas.ScaleWidth(), canvas.ScaleHeight(),
                image.width(), image.height(), imageBytes, fileBytes, kRuns);
    std::printf("Machine limit for the canvas: memcpy %.2f ms + file write %.2f ms = %.2f ms.\n\n", copy, write, limit);
    PrintHeader();
    const char* canvasLimit = "memcpy + write of canvas";

    // Presses and drags move over the cells, so that each one draws.
    auto cellX = [&](int i) { return float(25 + 20 * (i % 60)); };
    auto cellY = [&](int i) { return float(25 + 20 * (i / 60 % 50)); };
    Print({"left press that draws (with snapshot)", MedianMs([&](int i) { main.Canvas_MouseDown(1, 0, cellX(i), cellY(i)); }, idle),
           limit, canvasLimit});
    Print({"left drag event that stamps (refresh)", MedianMs([&](int i) { main.Canvas_MouseMove(1, 0, cellX(i), cellY(i) + 20); }, idle),
           limit, canvasLimit});
    Print({"New with gridlines", MedianMs([&](int) { main.mnuFileNew_Click(); }, idle), limit, canvasLimit});
    dialogs.file = map;
    Print({"Open of a canvas-sized map", MedianMs([&](int) { main.mnuFileOpen_Click(); }, idle), limit, canvasLimit});
    dialogs.file = folder + L"\\saved.bmp";   // Save writes where the last Save As did
    main.mnuFileSaveAs_Click();
    Print({"Save (writing the canvas image)", MedianMs([&](int) { main.mnuFileSave_Click(); }, idle), limit, canvasLimit});
    Print({"Undo", MedianMs([&](int) { main.mnuEditUndo_Click(); }, idle), limit, canvasLimit});

    for (int side : {137, 2000}) {
        main.Custom.SetPicture(Pattern(side, side));
        main.Custom_Click();
        const double tileCopy = CopyMs(size_t(side) * side * 4);
        const std::string name = "turn of a " + std::to_string(side) + " x " + std::to_string(side) + " custom tile";
        Print({name.c_str(), MedianMs([&](int) { main.Rotate_Click(); }, idle), tileCopy, "memcpy of the tile"});
    }

    // Where the time of the file operations goes.
    std::printf("\nsteps of the operations above\n");
    PrintEncodeSteps(image, folder + L"\\step.bmp", limit);
    PrintDecodeSteps(forms::EncodeBmp(image), limit);
    PrintLoadSteps(map, main, limit);
    const forms::Picture picture = canvas.Image();
    Print({"  SetPicture of the canvas", MedianMs([&](int) { canvas.SetPicture(picture); }, idle), limit, canvasLimit});
    Print({"  pointers to the hourglass and back (Undo)", MedianMs([&](int) { const forms::BusyPointer busy(main, canvas); }),
           limit, canvasLimit});
    PrintTurnSteps(main.Picture1, main.Custom, 2000, CopyMs(size_t(2000) * 2000 * 4));

    std::printf("\nA ratio is the operation's time over the limit beside it: 1 is as fast as the machine moves "
                "those bytes.\n");
    for (const std::wstring& p : dialogs.problems) std::printf("Shown during the run: %s\n", Narrow(p).c_str());
    return dialogs.problems.empty() ? 0 : 1;
}

} // namespace

// With the paths of grimplan.exe and the bare window, start-up is timed from
// outside as well.
int wmain(int argc, wchar_t** argv) {
    forms::App::Title = kProgramTitle;
    OleInitialize(nullptr);
    INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_BAR_CLASSES | ICC_TAB_CLASSES | ICC_WIN95_CLASSES};
    InitCommonControlsEx(&icc);
    const std::wstring folder = ScratchFolder();
    SetCurrentDirectoryW(folder.c_str());
    BenchDialogs dialogs;
    forms::SetDialogService(&dialogs);

    int code = 1;
    auto* main = new frmMain;
    const double loadStart = NowMs();
    const bool loaded = main->Load();
    const double firstLoad = NowMs() - loadStart;
    if (!loaded) {
        std::printf("The main window could not be loaded: %s\n", Narrow(main->LoadError()).c_str());
    } else {
        main->Show();
        forms::App::DoEvents();
        code = Bench(*main, dialogs, folder);
        main->Unload();
    }
    delete main;
    forms::App::DoEvents();
    if (loaded) PrintLoadSteps(firstLoad);
    if (argc >= 3 && !PrintStartupRatio(argv[1], argv[2])) code = 1;
    forms::SetDialogService(nullptr);
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    SetCurrentDirectoryW(temp);
    RemoveFolder(folder);
    OleUninitialize();
    std::fflush(stdout);
    return code;
}
