#include "server.h"

namespace tethrin::server {

namespace {

HMODULE g_module = nullptr;
LONG g_controls = 0;
LONG g_locks = 0;

} // namespace

void SetModule(HMODULE module)
{
    g_module = module;
}

HINSTANCE Module()
{
    return g_module;
}

std::wstring ModulePath()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(g_module, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0)
            return {};
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

void ControlCreated()
{
    InterlockedIncrement(&g_controls);
}

LONG ControlDestroyed()
{
    return InterlockedDecrement(&g_controls);
}

void Lock(bool lock)
{
    if (lock)
        InterlockedIncrement(&g_locks);
    else
        InterlockedDecrement(&g_locks);
}

bool CanUnload()
{
    return g_controls == 0 && g_locks == 0;
}

HRESULT LoadOwnTypeLib(ITypeLib** library)
{
    const std::wstring path = ModulePath();
    if (path.empty())
        return HRESULT_FROM_WIN32(GetLastError());
    return LoadTypeLibEx(path.c_str(), REGKIND_NONE, library);
}

} // namespace tethrin::server
