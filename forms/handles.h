#pragma once
// Owned handles: one small type per kind, so that no path leaks a GDI object,
// a DC or a COM interface.
#include <windows.h>
#include <unknwn.h>
#include <utility>

namespace forms {

template <class H, BOOL(WINAPI* Free)(H)>
class Owned {
public:
    Owned() = default;
    explicit Owned(H h) : h_(h) {}
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
    Owned(Owned&& o) noexcept : h_(std::exchange(o.h_, nullptr)) {}
    Owned& operator=(Owned&& o) noexcept { reset(std::exchange(o.h_, nullptr)); return *this; }
    ~Owned() { reset(); }
    void reset(H h = nullptr) { if (h_) Free(h_); h_ = h; }
    H get() const { return h_; }
    H release() { return std::exchange(h_, nullptr); }
    explicit operator bool() const { return h_ != nullptr; }
private:
    H h_ = nullptr;
};

inline BOOL WINAPI FreeGdi(HGDIOBJ h) { return DeleteObject(h); }
inline BOOL WINAPI FreeFile(HANDLE h) { return h == INVALID_HANDLE_VALUE ? TRUE : CloseHandle(h); }

using GdiObject = Owned<HGDIOBJ, FreeGdi>;
using MemoryDC = Owned<HDC, DeleteDC>;
using OwnedMenu = Owned<HMENU, DestroyMenu>;
using OwnedAccel = Owned<HACCEL, DestroyAcceleratorTable>;

// A file handle; INVALID_HANDLE_VALUE counts as empty.
class File {
public:
    explicit File(HANDLE h) : h_(h) {}
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File() { if (ok()) CloseHandle(h_); }
    bool ok() const { return h_ != INVALID_HANDLE_VALUE && h_ != nullptr; }
    HANDLE get() const { return h_; }
    void close() { if (ok()) CloseHandle(h_); h_ = INVALID_HANDLE_VALUE; }
private:
    HANDLE h_;
};

// A reference-counted COM interface pointer.
template <class I>
class ComPtr {
public:
    ComPtr() = default;
    ComPtr(const ComPtr& o) : p_(o.p_) { if (p_) p_->AddRef(); }
    ComPtr(ComPtr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    ComPtr& operator=(ComPtr o) { std::swap(p_, o.p_); return *this; }
    ~ComPtr() { if (p_) p_->Release(); }
    I* get() const { return p_; }
    I* operator->() const { return p_; }
    I** put() { *this = ComPtr(); return &p_; }
    void** put_void() { return reinterpret_cast<void**>(put()); }
    explicit operator bool() const { return p_ != nullptr; }
private:
    I* p_ = nullptr;
};

// Selects an object into a DC for the lifetime of the scope.
class Selected {
public:
    Selected(HDC dc, HGDIOBJ obj) : dc_(dc), old_(SelectObject(dc, obj)) {}
    Selected(const Selected&) = delete;
    Selected& operator=(const Selected&) = delete;
    ~Selected() { SelectObject(dc_, old_); }
private:
    HDC dc_;
    HGDIOBJ old_;
};

} // namespace forms
