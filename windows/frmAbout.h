#pragma once
// The About box: the artwork, the notice on copying, OK, and the button that
// starts the system information tool.
#include "forms/controls.h"
#include "forms/form.h"
#include "forms/picturebox.h"

#include <functional>
#include <string>

// Starts a program in a normal window that takes the focus, without a command
// shell in between. Returns false when it could not be started.
bool StartProgram(const std::wstring& path);

class frmAbout : public forms::Form {
public:
    frmAbout();

    forms::PictureBox picIcon;
    forms::Label lblDisclaimer;
    forms::CommandButton cmdOK, cmdSysInfo;

    void cmdOK_Click();
    void cmdSysInfo_Click();

    // Starts the system information tool from where the registry says it is,
    // or says that it is unavailable.
    void StartSysInfo();
    // Reads the text of value `SubKeyRef` of key `KeyName` under `KeyRoot` into
    // `KeyVal`. Returns true when it was read. A value that fills the whole
    // buffer without a terminating zero is a read error: the result is false
    // and `readError`, when given, is set.
    bool GetKeyValue(HKEY KeyRoot, const std::string& KeyName, const std::string& SubKeyRef, std::wstring& KeyVal,
                     bool* readError = nullptr);

    // How StartSysInfo starts a program; tests watch it here.
    std::function<bool(const std::wstring& path)> Start = StartProgram;

protected:
    void InitializeComponent() override;
};

// The notice shown in the About box.
extern const wchar_t kDisclaimer[];
