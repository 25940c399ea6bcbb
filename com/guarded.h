// The boundary of a COM method or an export: no C++ exception crosses it.
// A failed allocation becomes E_OUTOFMEMORY, anything else E_UNEXPECTED.
#pragma once

#include <windows.h>

#include <new>

namespace com {

template <class Body>
HRESULT Guarded(Body&& body) noexcept
{
    try {
        return body();
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (...) {
        return E_UNEXPECTED;
    }
}

} // namespace com
