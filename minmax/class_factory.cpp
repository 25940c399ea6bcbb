#include "class_factory.h"

#include "Tethrin.h"
#include "server.h"

namespace tethrin {

STDMETHODIMP ClassFactory::CreateInstance(IUnknown* outer, REFIID riid, void** object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    if (outer)
        return CLASS_E_NOAGGREGATION;
    return Tethrin::Create(riid, object);
}

STDMETHODIMP ClassFactory::LockServer(BOOL lock)
{
    server::Lock(lock != FALSE);
    return S_OK;
}

} // namespace tethrin
