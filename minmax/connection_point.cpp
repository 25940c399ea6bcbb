#include "connection_point.h"

#include "com/guarded.h"

#include <algorithm>

namespace tethrin {

std::vector<handles::ComPtr<IUnknown>> ConnectionPoint::Sinks() const
{
    std::vector<handles::ComPtr<IUnknown>> sinks;
    sinks.reserve(sinks_.size());
    for (const auto& entry : sinks_)
        sinks.push_back(entry.second);
    return sinks;
}

STDMETHODIMP ConnectionPoint::GetConnectionInterface(IID* iid)
{
    if (!iid)
        return E_POINTER;
    *iid = iid_;
    return S_OK;
}

STDMETHODIMP ConnectionPoint::GetConnectionPointContainer(IConnectionPointContainer** container)
{
    if (!container)
        return E_POINTER;
    *container = &owner_;
    owner_.AddRef();
    return S_OK;
}

STDMETHODIMP ConnectionPoint::Advise(IUnknown* sink, DWORD* cookie)
{
    if (!cookie)
        return E_POINTER;
    *cookie = 0;
    if (!sink)
        return E_POINTER;
    handles::ComPtr<IUnknown> typed;
    if (FAILED(sink->QueryInterface(iid_, typed.put_void())))
        return CONNECT_E_CANNOTCONNECT;
    // The cookie is handed out only once the sink is kept.
    return com::Guarded([&] {
        sinks_.emplace_back(lastCookie_ + 1, std::move(typed));
        *cookie = ++lastCookie_;
        return S_OK;
    });
}

STDMETHODIMP ConnectionPoint::Unadvise(DWORD cookie)
{
    const auto found = std::find_if(sinks_.begin(), sinks_.end(),
                                    [cookie](const auto& entry) { return entry.first == cookie; });
    if (found == sinks_.end())
        return CONNECT_E_NOCONNECTION;
    sinks_.erase(found);
    return S_OK;
}

STDMETHODIMP ConnectionPoint::EnumConnections(IEnumConnections** connections)
{
    if (connections)
        *connections = nullptr;
    return E_NOTIMPL;
}

} // namespace tethrin
