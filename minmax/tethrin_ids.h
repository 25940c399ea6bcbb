// Identifiers of the Tethrin size clamp control, shared by tethrin.ocx and
// the program that hosts it. They must equal the uuid() and id() values in
// tethrin.idl; the type library test compares them.
#pragma once

#include <windows.h>

namespace tethrin {

// The control class and its two interfaces, in the order of the host's table.
inline constexpr GUID kClassId = // coclass Tethrin
    {0xE530C8BC, 0xDA5A, 0x4F1C, {0xBD, 0x93, 0xE2, 0xD2, 0xFA, 0xA5, 0xFD, 0x9F}};
inline constexpr GUID kEventsId = // dispinterface __Tethrin
    {0x356AAEA6, 0x19A4, 0x4D35, {0xB8, 0xE3, 0xEC, 0xEB, 0x1B, 0x39, 0xEE, 0xBA}};
inline constexpr GUID kInterfaceId = // interface _Tethrin
    {0xBA4A3969, 0x7592, 0x44C3, {0x8F, 0xE3, 0xD3, 0x73, 0xD0, 0x90, 0x3B, 0xBE}};

// The type library; the host has no use for it.
inline constexpr GUID kLibraryId = // library TethrinControl
    {0x0984892A, 0x0D9E, 0x4D21, {0x92, 0x41, 0x49, 0x55, 0xF2, 0x45, 0xA3, 0xD0}};
inline constexpr WORD kLibraryMajor = 3;
inline constexpr WORD kLibraryMinor = 0;
inline constexpr LCID kLibraryLocale = 0x0409;

// Dispatch identifiers of _Tethrin. The limits count down, not up.
inline constexpr DISPID kDispFormhwnd = 0x68030005;
inline constexpr DISPID kDispEnabled = 0x68030004;
inline constexpr DISPID kDispMinWidth = 0x68030003;
inline constexpr DISPID kDispMinHeight = 0x68030002;
inline constexpr DISPID kDispMaxWidth = 0x68030001;
inline constexpr DISPID kDispMaxHeight = 0x68030000;
inline constexpr DISPID kDispAbout = 0x60030009;

} // namespace tethrin
