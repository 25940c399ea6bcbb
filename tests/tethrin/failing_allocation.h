// Running out of memory on purpose: this test program's own operator new
// fails one chosen allocation, as the heap running dry would.
#pragma once

namespace tethrin::test {

// While one lives, the nth allocation (counting from 1) that the creating
// thread makes through operator new fails: the throwing forms throw
// std::bad_alloc, the nothrow forms return null. Other threads and the
// allocations before and after it are served as usual.
class FailingAllocation {
public:
    explicit FailingAllocation(unsigned nth);
    ~FailingAllocation();
    FailingAllocation(const FailingAllocation&) = delete;
    FailingAllocation& operator=(const FailingAllocation&) = delete;

    // Whether the chosen allocation has been asked for, and failed.
    bool Failed() const;
};

} // namespace tethrin::test
