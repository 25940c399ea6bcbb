// The About box's launcher of the system information tool: where the
// registry says the tool is, and how a program is started.
#include "windows/frmAbout.h"

#include "forms/dialogs.h"
#include "handles/owned.h"

#include <cstring>
#include <vector>

namespace {
const char kSysInfoKey[] = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const char kLocationKey[] = "SOFTWARE\\Microsoft\\Shared Tools Location";
const wchar_t kToolFile[] = L"\\MSINFO32.EXE";

std::wstring FromAnsi(const char* text, size_t length) {
    if (length == 0) return L"";
    const int n = MultiByteToWideChar(CP_ACP, 0, text, static_cast<int>(length), nullptr, 0);
    std::wstring wide(static_cast<size_t>(n > 0 ? n : 0), L'\0');
    if (n > 0) MultiByteToWideChar(CP_ACP, 0, text, static_cast<int>(length), &wide[0], n);
    return wide;
}

bool IsFile(const std::wstring& path) {
    const DWORD a = GetFileAttributesW(path.c_str());
    return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}
} // namespace

bool StartProgram(const std::wstring& path) {
    if (path.empty()) return false;
    // The path names the program itself: nothing of it is parsed as arguments.
    std::wstring line = L"\"" + path + L"\"";
    std::vector<wchar_t> commandLine(line.begin(), line.end());
    commandLine.push_back(L'\0');
    STARTUPINFOW si = {};
    si.cb = sizeof(si);
    si.dwFlags = STARTF_USESHOWWINDOW;
    si.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION pi = {};
    if (!CreateProcessW(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
        return false;
    const handles::Handle thread(pi.hThread), process(pi.hProcess);
    AllowSetForegroundWindow(pi.dwProcessId);   // its window may take the focus
    return true;
}

void frmAbout::StartSysInfo() {
    // Every failure, a read error included, ends in the one message.
    std::wstring path;
    bool readError = false;
    if (GetKeyValue(HKEY_LOCAL_MACHINE, kSysInfoKey, "PATH", path, &readError)) {
        // No existence test here: a start that fails is the failure.
        if (Start(path)) return;
    } else if (!readError && GetKeyValue(HKEY_LOCAL_MACHINE, kLocationKey, "MSINFO", path, &readError)) {
        if (IsFile(path + kToolFile)) {
            path += kToolFile;
            if (Start(path)) return;
        }
    }
    forms::MsgBox(L"System Information Is Unavailable At This Time", MB_OK);
}

bool frmAbout::GetKeyValue(HKEY KeyRoot, const std::string& KeyName, const std::string& SubKeyRef,
                           std::wstring& KeyVal, bool* readError) {
    if (readError) *readError = false;
    handles::Key key;
    if (RegOpenKeyExA(KeyRoot, KeyName.c_str(), 0, KEY_READ, key.put()) != ERROR_SUCCESS) {
        KeyVal.clear();
        return false;
    }
    char buffer[1024] = {};
    DWORD size = sizeof(buffer), type = 0;
    if (RegQueryValueExA(key.get(), SubKeyRef.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size) !=
        ERROR_SUCCESS) {
        KeyVal.clear();   // no such value, or one longer than the buffer
        return false;
    }
    const void* end = std::memchr(buffer, 0, sizeof(buffer));
    if (!end) {
        // The whole buffer without an end: not a text we can take.
        if (readError) *readError = true;
        return false;
    }
    switch (type) {
    case REG_SZ:
        KeyVal = FromAnsi(buffer, static_cast<size_t>(static_cast<const char*>(end) - buffer));
        break;
    case REG_DWORD: {
        const auto* b = reinterpret_cast<const unsigned char*>(buffer);
        const DWORD number = DWORD(b[0]) | DWORD(b[1]) << 8 | DWORD(b[2]) << 16 | DWORD(b[3]) << 24;
        KeyVal = std::to_wstring(number);
        break;
    }
    default:
        break;   // expandable text and every other type leave KeyVal as it was
    }
    return true;
}
