#pragma once
// Owned handles: one small type per kind, so that no path leaks a GDI object,
// a DC, a registry key, a kernel handle or a string the system allocated.
//
//   handles::Key key;
//   if (RegOpenKeyExW(root, name, 0, KEY_READ, key.put()) != ERROR_SUCCESS) return false;
//
// Owned<H, Free, Empty> frees a held handle with Free, whatever Free returns;
// Empty gives the value that holds nothing (null, or INVALID_HANDLE_VALUE for
// the handles of files and searches).
#include <windows.h>
#include <commctrl.h>
#include <oleauto.h>
#include <utility>

namespace handles {

template <class H>
constexpr H Null() { return nullptr; }
inline HANDLE Invalid() { return INVALID_HANDLE_VALUE; }

template <class H, auto Free, H (*Empty)() = Null<H>>
class Owned {
public:
    Owned() = default;
    explicit Owned(H h) : h_(h) {}
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
    Owned(Owned&& o) noexcept : h_(o.release()) {}
    Owned& operator=(Owned&& o) noexcept { reset(o.release()); return *this; }
    ~Owned() { reset(); }
    void reset(H h = Empty()) { if (h_ != Empty()) Free(h_); h_ = h; }
    H get() const { return h_; }
    H release() { return std::exchange(h_, Empty()); }
    // Frees what is held and hands out the place for a function to put a new one.
    H* put() { reset(); return &h_; }
    explicit operator bool() const { return h_ != Empty(); }
private:
    H h_ = Empty();
};

using GdiObject = Owned<HGDIOBJ, DeleteObject>;
using MemoryDC = Owned<HDC, DeleteDC>;
using OwnedMenu = Owned<HMENU, DestroyMenu>;
using OwnedAccel = Owned<HACCEL, DestroyAcceleratorTable>;
using ImageList = Owned<HIMAGELIST, ImageList_Destroy>;
using Key = Owned<HKEY, RegCloseKey>;
using Bstr = Owned<BSTR, SysFreeString>;
using Handle = Owned<HANDLE, CloseHandle>;                 // a process, a thread, an event
using File = Owned<HANDLE, CloseHandle, Invalid>;         // from CreateFile
using FileSearch = Owned<HANDLE, FindClose, Invalid>;     // from FindFirstFile
// What the system allocated with LocalAlloc for the caller (FormatMessage's text).
template <class T>
using Local = Owned<T*, LocalFree>;
using Global = Owned<HGLOBAL, GlobalFree>;

// The screen's DC, from GetDC and given back with ReleaseDC.
class ScreenDC {
public:
    ScreenDC() : dc_(GetDC(nullptr)) {}
    ScreenDC(const ScreenDC&) = delete;
    ScreenDC& operator=(const ScreenDC&) = delete;
    ~ScreenDC() { if (dc_) ReleaseDC(nullptr, dc_); }
    HDC get() const { return dc_; }
    explicit operator bool() const { return dc_ != nullptr; }
private:
    HDC dc_;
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

} // namespace handles
