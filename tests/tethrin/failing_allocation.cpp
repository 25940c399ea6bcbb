#include "failing_allocation.h"

#include <windows.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace tethrin::test {

namespace {

std::atomic<DWORD> g_thread{0}; // the thread whose allocations count; 0 = none
unsigned g_left = 0;            // allocations to go until the one that fails
bool g_failed = false;

bool FailThisOne()
{
    if (g_thread.load(std::memory_order_relaxed) != GetCurrentThreadId() || g_failed)
        return false;
    if (--g_left != 0)
        return false;
    g_failed = true;
    return true;
}

void* Allocate(std::size_t size) noexcept
{
    return FailThisOne() ? nullptr : std::malloc(size ? size : 1);
}

void* AllocateOrThrow(std::size_t size)
{
    void* memory = Allocate(size);
    if (!memory)
        throw std::bad_alloc();
    return memory;
}

} // namespace

FailingAllocation::FailingAllocation(unsigned nth)
{
    g_left = nth;
    g_failed = false;
    g_thread = GetCurrentThreadId();
}

FailingAllocation::~FailingAllocation()
{
    g_thread = 0;
}

bool FailingAllocation::Failed() const
{
    return g_failed;
}

} // namespace tethrin::test

void* operator new(std::size_t size) { return tethrin::test::AllocateOrThrow(size); }
void* operator new[](std::size_t size) { return tethrin::test::AllocateOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return tethrin::test::Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return tethrin::test::Allocate(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
