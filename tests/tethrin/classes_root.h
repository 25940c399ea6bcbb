// A private copy of HKEY_CLASSES_ROOT for a registration test: the process's
// HKEY_CLASSES_ROOT is the test's own key under HKEY_CURRENT_USER, so that the
// prefix's own registration stays untouched.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

namespace tethrin::test {

class PrivateClassesRoot : public ::testing::Test {
protected:
    // `scratch`: the key under HKEY_CURRENT_USER, one per test program, as
    // test programs run side by side.
    explicit PrivateClassesRoot(const wchar_t* scratch) : scratch_(scratch) {}

    void SetUp() override
    {
        RegDeleteTreeW(HKEY_CURRENT_USER, scratch_);
        ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExW(HKEY_CURRENT_USER, scratch_, 0, nullptr, 0, KEY_ALL_ACCESS,
                                                 nullptr, &classes, nullptr));
        ASSERT_EQ(ERROR_SUCCESS, RegOverridePredefKey(HKEY_CLASSES_ROOT, classes));
    }
    void TearDown() override
    {
        RegOverridePredefKey(HKEY_CLASSES_ROOT, nullptr);
        RegCloseKey(classes);
        RegDeleteTreeW(HKEY_CURRENT_USER, scratch_);
    }

    HKEY classes = nullptr;

private:
    const wchar_t* const scratch_;
};

} // namespace tethrin::test
