// One outgoing interface of a control: the sinks that hosts connected to it.
// It lives inside its control and shares the control's reference count.
#pragma once

#include "com/object.h"
#include "handles/com_ptr.h"

#include <ocidl.h>
#include <olectl.h>

#include <utility>
#include <vector>

namespace tethrin {

class ConnectionPoint final : public com::Part<IConnectionPoint> {
public:
    ConnectionPoint(IConnectionPointContainer& owner, const IID& iid) : Part(owner), owner_(owner), iid_(iid) {}

    // The connected sinks, as a copy, so that a sink may disconnect while it is called.
    std::vector<handles::ComPtr<IUnknown>> Sinks() const;

    STDMETHODIMP GetConnectionInterface(IID* iid) override;
    STDMETHODIMP GetConnectionPointContainer(IConnectionPointContainer** container) override;
    STDMETHODIMP Advise(IUnknown* sink, DWORD* cookie) override;
    STDMETHODIMP Unadvise(DWORD cookie) override;
    STDMETHODIMP EnumConnections(IEnumConnections** connections) override;

private:
    IConnectionPointContainer& owner_;
    const IID iid_;
    DWORD lastCookie_ = 0;
    std::vector<std::pair<DWORD, handles::ComPtr<IUnknown>>> sinks_;
};

} // namespace tethrin
