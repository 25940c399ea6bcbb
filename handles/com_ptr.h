#pragma once
// A reference-counted COM interface pointer.
//
//   handles::ComPtr<IPersistStreamInit> init;
//   if (SUCCEEDED(object->QueryInterface(IID_IPersistStreamInit, init.put_void()))) ...
//   if (SUCCEEDED(control.As(&persist))) ...
//
// get, put and reset as on the other owners; Attach, As and CopyTo as COM
// code names them.
#include <windows.h>
#include <unknwn.h>
#include <utility>

namespace handles {

template <class I>
class ComPtr {
public:
    ComPtr() = default;
    ComPtr(std::nullptr_t) {}
    // Shares `p`: takes a reference of its own.
    ComPtr(I* p) : p_(p) { if (p_) p_->AddRef(); }
    ComPtr(const ComPtr& o) : ComPtr(o.p_) {}
    ComPtr(ComPtr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    ComPtr& operator=(ComPtr o) noexcept { std::swap(p_, o.p_); return *this; }
    ~ComPtr() { reset(); }

    I* get() const { return p_; }
    I* operator->() const { return p_; }
    explicit operator bool() const { return p_ != nullptr; }

    void reset() { if (I* p = std::exchange(p_, nullptr)) p->Release(); }
    // Releases what is held and hands out the place for an out parameter.
    I** put() { reset(); return &p_; }
    void** put_void() { return reinterpret_cast<void**>(put()); }

    // Takes over a reference the caller owns, as that of a new object.
    void Attach(I* p) { reset(); p_ = p; }
    // The interface `U` of the object held, by QueryInterface.
    template <class U>
    HRESULT As(ComPtr<U>* out) const
    {
        if (!p_) return E_POINTER;
        return p_->QueryInterface(__uuidof(U), out->put_void());
    }
    // A reference of the caller's own in `*out`, for an interface's out parameter.
    HRESULT CopyTo(I** out) const
    {
        if (!out) return E_POINTER;
        *out = p_;
        if (p_) p_->AddRef();
        return S_OK;
    }

private:
    I* p_ = nullptr;
};

} // namespace handles
