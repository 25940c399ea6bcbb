/*
 * Reads a registry value's type and bytes when constructed and, when destroyed, writes them back
 * or deletes what was not there before. In between, Set, SetText and Remove change the registry
 * and leave the saved copy alone. Each of them opens the key afresh by name, and the two setters
 * create it if it is absent.
 */
#pragma once
// One registry value under HKEY_LOCAL_MACHINE that a test sets or removes,
// put back as it was (key and value) when the test ends.
#include <windows.h>

#include "handles/owned.h"

#include <string>
#include <vector>

class RegistryValue {
public:
    RegistryValue(const wchar_t* key, const wchar_t* name) : key_(key), name_(name) {
        handles::Key k;
        keyExisted_ = RegOpenKeyExW(HKEY_LOCAL_MACHINE, key_, 0, KEY_READ, k.put()) == ERROR_SUCCESS;
        if (!keyExisted_) return;
        DWORD size = 0;
        // The first query, without a buffer, yields the type and size; the second fills data_.
        if (RegQueryValueExW(k.get(), name_, nullptr, &type_, nullptr, &size) == ERROR_SUCCESS) {
            data_.resize(size);
            valueExisted_ = RegQueryValueExW(k.get(), name_, nullptr, &type_, data_.data(), &size) == ERROR_SUCCESS;
        }
    }
    ~RegistryValue() {
        if (valueExisted_) Set(type_, data_);
        else Remove();
        // This takes the key's remaining values with it. Other objects made for the same key then
        // find nothing to remove, and their failed calls are ignored.
        if (!keyExisted_) RegDeleteKeyW(HKEY_LOCAL_MACHINE, key_);
    }
    RegistryValue(const RegistryValue&) = delete;
    RegistryValue& operator=(const RegistryValue&) = delete;

    bool Set(DWORD type, const std::vector<BYTE>& data) {
        handles::Key k;
        if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, key_, 0, nullptr, 0, KEY_WRITE, nullptr, k.put(), nullptr) != ERROR_SUCCESS)
            return false;
        return RegSetValueExW(k.get(), name_, 0, type, data.data(), DWORD(data.size())) == ERROR_SUCCESS;
    }
    // A text value, stored as the ANSI bytes the program reads.
    bool SetText(DWORD type, const std::string& ansi, bool terminated = true) {
        handles::Key k;
        if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, key_, 0, nullptr, 0, KEY_WRITE, nullptr, k.put(), nullptr) != ERROR_SUCCESS)
            return false;
        // Narrowing character by character keeps the name intact only if it is ASCII.
        const std::string name(name_, name_ + lstrlenW(name_));
        // With the zero counted, 1023 characters make 1024 bytes.
        const DWORD size = DWORD(ansi.size() + (terminated ? 1 : 0));
        return RegSetValueExA(k.get(), name.c_str(), 0, type, reinterpret_cast<const BYTE*>(ansi.c_str()), size) ==
               ERROR_SUCCESS;
    }
    void Remove() {
        handles::Key k;
        if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, key_, 0, KEY_WRITE, k.put()) != ERROR_SUCCESS) return;
        RegDeleteValueW(k.get(), name_);
    }

private:
    // The strings are not copied: they must outlive the object, whose destructor still uses them.
    const wchar_t* key_;
    const wchar_t* name_;
    bool keyExisted_ = false, valueExisted_ = false;
    DWORD type_ = 0;
    std::vector<BYTE> data_;
};
