// A message box of the test's thread, seen and answered from a helper thread.
#pragma once

#include <windows.h>

#include <atomic>
#include <string>

namespace tethrin::test {

struct SeenBox {
    bool found = false;
    std::wstring title, text;
    int buttons = 0;
    std::wstring button;
};

// From its creation on, a helper thread watches the creating thread for a
// message box, notes what it shows and presses OK. Starting and finishing
// allocate nothing through operator new.
class BoxAnswerer {
public:
    BoxAnswerer();
    ~BoxAnswerer();
    BoxAnswerer(const BoxAnswerer&) = delete;
    BoxAnswerer& operator=(const BoxAnswerer&) = delete;

    // What the helper saw: it stops looking now, or once it answered a box,
    // or after five seconds.
    const SeenBox& Finish();

private:
    static DWORD WINAPI Watch(void* self);

    const DWORD thread_;
    std::atomic<bool> done_{false};
    SeenBox seen_;
    HANDLE helper_ = nullptr;
};

} // namespace tethrin::test
