#pragma once
// MemoryPrefault: maps in every page of a block of memory at once, on a thread
// of its own, so the code that first writes there does not stop at each page.
// The window's pixels in memory (software drawing) are 1.4 MB at 450 x 800:
// the first frame's drawing would otherwise take hundreds of page faults,
// about a millisecond, while this thread does the same meanwhile. The
// contents are left as they are. Where the system cannot (not Linux, or a
// kernel before 5.14) nothing happens and the pages come in as before.
//   Start(begin, bytes)   maps in the pages of [begin, begin + bytes) on the thread
//   ~MemoryPrefault()     waits for the thread
#include <cstddef>
#include <thread>

class MemoryPrefault {
public:
    MemoryPrefault() = default;
    MemoryPrefault(const MemoryPrefault&) = delete;
    MemoryPrefault& operator=(const MemoryPrefault&) = delete;
    ~MemoryPrefault();
    void Start(void* begin, size_t bytes);

private:
    std::thread worker;
};
