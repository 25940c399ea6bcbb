// The class factory of Tethrin, one for the whole library.
#pragma once

#include "com/object.h"

namespace tethrin {

// A factory does not keep the library loaded; only LockServer does.
class ClassFactory final : public com::Object<IClassFactory> {
public:
    STDMETHODIMP CreateInstance(IUnknown* outer, REFIID riid, void** object) override;
    STDMETHODIMP LockServer(BOOL lock) override;
};

} // namespace tethrin
