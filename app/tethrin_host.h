// The host side of the Tethrin size clamp control: the table of outside
// controls the program creates, and frmMain's instance Tethrin1, reached only
// through late-bound automation calls by dispatch identifier.
#pragma once

#include <windows.h>
#include <oaidl.h>

#include "handles/com_ptr.h"

#include <string>

// A control from a library outside the program.
struct OutsideControl {
    CLSID classId;
    IID eventsId;    // its default source interface
    IID interfaceId; // its default interface
    const wchar_t* fileName;
    const wchar_t* progId;
    const wchar_t* className;
};

extern const OutsideControl kOutsideControls[];
extern const OutsideControl& kTethrinControl;

// A value of a window's stored design data, as the window hands it to a control.
struct StoredProperty {
    const wchar_t* name;
    float value;
};

class TethrinHost {
public:
    // Creates the control by class identifier and loads it with frmMain's
    // stored design data. COM must be initialised on the calling thread.
    // A failure (most often: the library missing or not registered) leaves
    // the host without a control; StartupError turns it into a message.
    HRESULT Create();

    HRESULT SetFormhwnd(HWND window);
    HRESULT SetEnabled(bool enabled);

    static std::wstring StartupError(HRESULT failure);

private:
    HRESULT Put(DISPID id, VARIANT value);

    handles::ComPtr<IDispatch> control_;
};
