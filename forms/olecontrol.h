#pragma once
// A child window that holds an OLE control from outside the program, active
// in place: the minimal client site, in-place site and frame such a control
// asks its container for, and an event sink on one of its source interfaces.
#include "forms/control.h"
#include "forms/handles.h"

#include <ole2.h>
#include <ocidl.h>

#include <functional>

namespace forms {

class OleControl : public Control {
public:
    // An event of the control: its dispatch identifier and arguments.
    using EventHandler = std::function<void(DISPID id, DISPPARAMS& args)>;

    OleControl();
    ~OleControl() override;
    // Creates the object by class identifier in a new child window and
    // activates it in place. On failure nothing is left and the result says why
    // (most often REGDB_E_CLASSNOTREG: the control is not installed).
    HRESULT Create(const Parent& p, REFCLSID classId, float left, float top, float width, float height);
    // Connects `handler` to the control's source interface `events`.
    HRESULT Advise(REFIID events, EventHandler handler);
    // Another interface of the control; null when it has none or is gone.
    template <class I>
    ComPtr<I> As(REFIID iid) const {
        ComPtr<I> p;
        if (object_) object_->QueryInterface(iid, p.put_void());
        return p;
    }
    // Deactivates and releases the control (also done when its window goes).
    void Close();

protected:
    void OnPixelSizeChanged() override;

private:
    class Site;
    class Sink;
    static LRESULT CALLBACK Proc(HWND, UINT, WPARAM, LPARAM);

    ComPtr<IOleObject> object_;
    ComPtr<Site> site_;
    ComPtr<Sink> sink_;
    ComPtr<IConnectionPoint> point_;
    DWORD cookie_ = 0;
};

} // namespace forms
