/*
 * Serves each request from the calling thread's free lists or from the general heap, by size.
 * Release repeats Allocate's test, so a different size could send a block to the wrong one.
 */
#include "runtime/core/BlockPool.h"

#include <new>

#include "runtime/core/BlockFreeLists.h"

// Under AddressSanitizer every block comes from the general heap, so a use
// after release is still caught.
#if defined(__SANITIZE_ADDRESS__)
#define BLOCK_POOL_GENERAL_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BLOCK_POOL_GENERAL_HEAP 1
#endif
#endif
#ifndef BLOCK_POOL_GENERAL_HEAP
#define BLOCK_POOL_GENERAL_HEAP 0
#endif

static_assert(BlockPool::kLargestBlock == BlockFreeLists::kLargestBlock);

namespace {
constexpr std::align_val_t kAlignment{BlockFreeLists::kStep};
thread_local BlockFreeLists lists;
}

void* BlockPool::Allocate(size_t size) {
    // Zero would wrap around in the lists' index, (0 + 15) / 16 - 1; as 1 it uses the first list.
    if (size == 0) size = 1;
    // 1024 bytes still come from the lists, 1025 from the heap.
    if (BLOCK_POOL_GENERAL_HEAP || size > kLargestBlock) return ::operator new(size, kAlignment);
    return lists.Take(size);
}

void BlockPool::Release(void* block, size_t size) noexcept {
    if (!block) return;
    if (size == 0) size = 1;
    if (BLOCK_POOL_GENERAL_HEAP || size > kLargestBlock) {
        ::operator delete(block, kAlignment);
        return;
    }
    lists.Give(block, size);
}
