#pragma once
// BlockPool: memory for scene objects, components and their lifelines.
//
// A copied cell or burst is a few dozen small allocations made and freed
// within frames of each other; the general heap spends more on that churn
// than the copy itself does. Blocks here come in sizes of 16-byte steps up
// to kLargestBlock and go back to a free list of their size when released,
// so the next object of that size takes the same memory at once (the lists
// are BlockFreeLists). Larger requests go to the general heap, and so does
// every request under AddressSanitizer, which then still catches a use after
// release. Each thread keeps its own lists; a block released on another
// thread than the one that made it simply joins that thread's list. The
// memory is kept for the program's life.
//
//   BlockPool::Allocate(size)        16-byte aligned
//   BlockPool::Release(block, size)  the size it was allocated with
//   BlockAllocator<T>                the same, for std::allocate_shared
#include <cstddef>

class BlockPool {
public:
    static constexpr size_t kLargestBlock = 1024;
    static void* Allocate(size_t size);
    static void Release(void* block, size_t size) noexcept;
};

template <class T> struct BlockAllocator {
    using value_type = T;
    BlockAllocator() = default;
    template <class U> BlockAllocator(const BlockAllocator<U>&) {}
    T* allocate(size_t n) { return static_cast<T*>(BlockPool::Allocate(n * sizeof(T))); }
    void deallocate(T* p, size_t n) noexcept { BlockPool::Release(p, n * sizeof(T)); }
    template <class U> bool operator==(const BlockAllocator<U>&) const { return true; }
};
