// What the library as a COM server keeps: its module handle, the count of
// live controls and class factory locks, and access to its own type library.
#pragma once

#include <windows.h>
#include <oaidl.h>

#include <string>

namespace tethrin::server {

void SetModule(HMODULE module);
HINSTANCE Module();
std::wstring ModulePath();

void ControlCreated();
LONG ControlDestroyed(); // returns the number of controls still alive
void Lock(bool lock);
bool CanUnload();

// The type library carried as resource TYPELIB 1 of this module.
HRESULT LoadOwnTypeLib(ITypeLib** library);

} // namespace tethrin::server
