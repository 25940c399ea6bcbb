// The About box's launcher against values written into this prefix's
// registry. This test program is the only one that touches these keys; each
// test puts them back as they were.
#include "tests/support/main_window.h"
#include "tests/windows/registry_value.h"
#include "windows/frmAbout.h"

#include <optional>

namespace {
// The PATH value of this key names the program file itself; the MSINFO value of the next key names
// only the folder that holds MSINFO32.EXE.
const wchar_t kSysInfoKey[] = L"SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const wchar_t kLocationKey[] = L"SOFTWARE\\Microsoft\\Shared Tools Location";
const wchar_t kUnavailable[] = L"System Information Is Unavailable At This Time";

std::string Ansi(const std::wstring& s) {
    // Length -1 makes both calls count the terminating zero: L"abc" gives n = 4, and the resize at
    // the end takes the zero off. If the conversion fails, n is 0 and the single spare byte is
    // dropped, leaving an empty string.
    const int n = WideCharToMultiByte(CP_ACP, 0, s.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string a(size_t(n > 0 ? n : 1), '\0');
    WideCharToMultiByte(CP_ACP, 0, s.c_str(), -1, &a[0], n, nullptr, nullptr);
    a.resize(a.size() - 1);
    return a;
}

// The small program beside this test program.
std::wstring ProbeProgram() {
    wchar_t self[MAX_PATH];
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring path = self;
    return path.substr(0, path.find_last_of(L'\\') + 1) + L"sysinfo_probe.exe";
}

// Waits for a started probe to leave its file and to end (its program file
// can then be deleted).
bool ProbeRan(const std::wstring& program) {
    // Windows refuses to delete the file of a running program, so a successful delete shows that
    // the probe has ended. It is tried only once the .ran file exists. The wait gives up after 400
    // rounds of 25 ms, about ten seconds.
    for (int i = 0; i < 400; ++i) {
        if (FileExists(program + L".ran") && DeleteFileW(program.c_str())) return true;
        Sleep(25);
    }
    return false;
}
} // namespace

class Launcher : public testing::Test {
protected:
    void SetUp() override {
        folder = std::make_unique<ScratchFolder>();
        // Records each path before starting it for real, so attempts also holds those that fail to
        // start.
        about.Start = [this](const std::wstring& p) {
            attempts.push_back(p);
            return StartProgram(p);
        };
    }
    void TearDown() override { folder.reset(); }

    // As members, both values are saved before a test changes them and restored after TearDown,
    // even when an ASSERT ends the test early.
    RegistryValue path{kSysInfoKey, L"PATH"};
    RegistryValue msinfo{kLocationKey, L"MSINFO"};
    ScriptedDialogs dialogs;
    std::unique_ptr<ScratchFolder> folder;
    frmAbout about;
    std::vector<std::wstring> attempts;
};

TEST_F(Launcher, StartsTheToolFromWhereTheRegistrySaysOrSaysItIsUnavailable) {
    const std::wstring probe = folder->file(L"probe.exe");
    const std::wstring tool = folder->file(L"MSINFO32.EXE");      // in the scratch folder
    const std::wstring empty = folder->file(L"empty");            // a folder without the tool
    // 1024 bytes, no zero byte. (Stored as text, Wine's registry will not
    // hand such a value to a buffer of 1024 bytes at all; Windows does.)
    const std::string longText(1024, 'A');
    struct Value { DWORD type; std::string text; bool terminated = true; };
    struct Case {
        const char* what;
        std::optional<Value> path, msinfo;
        std::vector<std::wstring> attempts;
        bool unavailable;
        std::wstring ran;   // the program that must have run
    };
    // The first four rows give MSINFO a folder that does hold the tool, so a fallback to it would
    // show in attempts. Expandable text counts as read but leaves the command empty, hence the
    // attempt to start L"". A folder without the tool leads to no attempt at all.
    const Case cases[] = {
        {"PATH names a program", Value{REG_SZ, Ansi(probe)}, Value{REG_SZ, Ansi(folder->path())}, {probe}, false, probe},
        {"PATH names a missing file: the second place is not tried", Value{REG_SZ, Ansi(folder->file(L"gone.exe"))},
         Value{REG_SZ, Ansi(folder->path())}, {folder->file(L"gone.exe")}, true, L""},
        {"PATH as expandable text: an empty command", Value{REG_EXPAND_SZ, Ansi(probe)},
         Value{REG_SZ, Ansi(folder->path())}, {L""}, true, L""},
        {"PATH of 1024 bytes without an end: a read error", Value{REG_BINARY, longText, false},
         Value{REG_SZ, Ansi(folder->path())}, {}, true, L""},
        {"MSINFO names a folder with the tool", std::nullopt, Value{REG_SZ, Ansi(folder->path())}, {tool}, false, tool},
        {"MSINFO names a folder without the tool", std::nullopt, Value{REG_SZ, Ansi(empty)}, {}, true, L""},
        {"neither value", std::nullopt, std::nullopt, {}, true, L""},
    };
    ASSERT_TRUE(CreateDirectoryW(empty.c_str(), nullptr));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // ProbeRan deletes the program it waited for, so each case copies both anew; FALSE lets
        // the copy overwrite one that was not run.
        ASSERT_TRUE(CopyFileW(ProbeProgram().c_str(), probe.c_str(), FALSE));
        ASSERT_TRUE(CopyFileW(ProbeProgram().c_str(), tool.c_str(), FALSE));
        // A .ran file left by an earlier case would make ProbeRan take an old run for a new one.
        DeleteFileW((probe + L".ran").c_str());
        DeleteFileW((tool + L".ran").c_str());
        if (c.path) {
            ASSERT_TRUE(path.SetText(c.path->type, c.path->text, c.path->terminated));
        } else {
            path.Remove();
        }
        if (c.msinfo) {
            ASSERT_TRUE(msinfo.SetText(c.msinfo->type, c.msinfo->text, c.msinfo->terminated));
        } else {
            msinfo.Remove();
        }
        attempts.clear();
        dialogs.messages.clear();

        about.StartSysInfo();

        EXPECT_EQ(attempts, c.attempts);
        if (c.unavailable) {
            // The check must stop the test on failure, as the lines below read messages[0].
            ASSERT_EQ(dialogs.messages.size(), 1u);
            EXPECT_EQ(dialogs.messages[0].text, kUnavailable);
            EXPECT_EQ(dialogs.messages[0].style, UINT(MB_OK));
            EXPECT_EQ(dialogs.messages[0].title, forms::App::Title);   // no title of its own
        } else {
            EXPECT_TRUE(dialogs.messages.empty());
        }
        if (!c.ran.empty()) {
            EXPECT_TRUE(ProbeRan(c.ran));
        }
    }
    DeleteFileW(probe.c_str());
    DeleteFileW(tool.c_str());
}

TEST_F(Launcher, GetKeyValueReadsTextAndNumbersAndLeavesOtherTypesAlone) {
    // The process id keeps test programs that run at the same time off each other's key. The
    // string must be declared before the RegistryValue objects, which keep a pointer into it.
    const std::wstring key = L"SOFTWARE\\Grimplan Tests " + std::to_wstring(GetCurrentProcessId());
    const std::string keyA = Ansi(key);
    // All six are made before anything is written, so each notes a new key as absent. They are
    // destroyed in reverse order: unended goes first and deletes the key with the values left in
    // it, and the others then find nothing.
    RegistryValue text{key.c_str(), L"Text"}, number{key.c_str(), L"Number"}, expand{key.c_str(), L"Expand"},
        full{key.c_str(), L"Full"}, longer{key.c_str(), L"Longer"}, unended{key.c_str(), L"Unended"};
    ASSERT_TRUE(text.SetText(REG_SZ, "C:\\Tools\\info.exe"));
    // In decimal this is 305419896, the text expected below.
    const DWORD n = 0x12345678;
    ASSERT_TRUE(number.Set(REG_DWORD, std::vector<BYTE>(reinterpret_cast<const BYTE*>(&n),
                                                         reinterpret_cast<const BYTE*>(&n) + 4)));
    ASSERT_TRUE(expand.SetText(REG_EXPAND_SZ, "%SystemRoot%\\info.exe"));
    ASSERT_TRUE(full.SetText(REG_SZ, std::string(1023, 'F')));      // 1024 bytes with its zero
    // With its zero this is 1501 bytes, more than the 1024 that the reader has room for.
    ASSERT_TRUE(longer.SetText(REG_SZ, std::string(1500, 'L')));
    // As REG_BINARY the 1024 bytes are stored as they are, with no zero added.
    ASSERT_TRUE(unended.SetText(REG_BINARY, std::string(1024, 'U'), false));

    struct Case {
        const char* value;
        bool result;
        std::wstring keyVal;
    };
    const Case cases[] = {
        {"Text", true, L"C:\\Tools\\info.exe"},
        {"Number", true, L"305419896"},
        {"Expand", true, L"as passed"},
        {"Full", true, std::wstring(1023, L'F')},
        {"Longer", false, L""},
        {"Missing", false, L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // The starting text tells a value left alone (Expand) from one emptied (Longer, Missing).
        // readError starts true to show that the call clears it; further down it starts false to
        // show that it is set.
        std::wstring keyVal = L"as passed";
        bool readError = true;
        EXPECT_EQ(about.GetKeyValue(HKEY_LOCAL_MACHINE, keyA, c.value, keyVal, &readError), c.result);
        EXPECT_EQ(keyVal, c.keyVal);
        EXPECT_FALSE(readError);
    }
    // 1024 bytes without a zero byte: a read error, KeyVal untouched.
    std::wstring keyVal = L"as passed";
    bool readError = false;
    EXPECT_FALSE(about.GetKeyValue(HKEY_LOCAL_MACHINE, keyA, "Unended", keyVal, &readError));
    EXPECT_TRUE(readError);
    EXPECT_EQ(keyVal, L"as passed");
    // A missing key empties the text just as a missing value does. The call also leaves out
    // readError, which is optional.
    EXPECT_FALSE(about.GetKeyValue(HKEY_LOCAL_MACHINE, keyA + "\\Missing", "Text", keyVal));
    EXPECT_EQ(keyVal, L"");
}
