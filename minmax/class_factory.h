// The class factory of Tethrin, one for the whole library.
#pragma once

#include <windows.h>
#include <unknwn.h>

namespace tethrin {

class ClassFactory final : public IClassFactory {
public:
    STDMETHODIMP QueryInterface(REFIID riid, void** object) override;
    // The factory lives as long as the library; only LockServer keeps it loaded.
    STDMETHODIMP_(ULONG) AddRef() override { return 2; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }

    STDMETHODIMP CreateInstance(IUnknown* outer, REFIID riid, void** object) override;
    STDMETHODIMP LockServer(BOOL lock) override;
};

ClassFactory& TheClassFactory();

} // namespace tethrin
