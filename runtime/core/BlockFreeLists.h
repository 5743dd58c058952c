#pragma once
// BlockFreeLists: free lists of memory blocks by size, the working part of
// BlockPool, kept apart so it can be tried on its own (BlockPool hands out
// the general heap's memory instead under AddressSanitizer).
//
//   Take(size)         a block of 1 to kLargestBlock bytes, 16-byte aligned
//   Give(block, size)  back on its list, for the next Take of that size
//
// Sizes go in 16-byte steps, and every size within a step shares one list.
// An empty list is refilled with a chunk of blocks from the general heap,
// which is never given back. Plain data with no destructor: a thread's lists
// may end while their memory still holds live objects. A zeroed instance
// (static or thread_local) is an empty one.
#include <cstddef>

struct BlockFreeLists {
    static constexpr size_t kStep = 16;
    static constexpr size_t kLargestBlock = 1024;

    void* Take(size_t size) {
        const size_t index = IndexOf(size);
        FreeBlock* block = free[index];
        if (!block) return Refill(index);
        free[index] = block->next;
        return block;
    }

    void Give(void* block, size_t size) noexcept {
        const size_t index = IndexOf(size);
        auto* freed = static_cast<FreeBlock*>(block);
        freed->next = free[index];
        free[index] = freed;
    }

    struct FreeBlock {
        FreeBlock* next;
    };
    FreeBlock* free[kLargestBlock / kStep];   // by size step; null when empty

private:
    static size_t IndexOf(size_t size) { return (size + kStep - 1) / kStep - 1; }
    void* Refill(size_t index);
};
