#include "runtime/core/BlockPool.h"

#include <new>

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

namespace {
constexpr size_t kStep = 16;
constexpr size_t kSizes = BlockPool::kLargestBlock / kStep;
constexpr size_t kBlocksPerChunk = 32;

struct FreeBlock {
    FreeBlock* next;
};

// Plain data only: a thread's lists need no destructor (their memory may
// still hold live objects when the thread ends).
struct Lists {
    FreeBlock* free[kSizes];
};
thread_local Lists lists;

size_t SizeIndex(size_t size) { return (size + kStep - 1) / kStep - 1; }

// A chunk of blocks of one size, all put on the free list but the first.
void* Refill(size_t index) {
    const size_t blockSize = (index + 1) * kStep;
    char* chunk = static_cast<char*>(::operator new(blockSize * kBlocksPerChunk, std::align_val_t(kStep)));
    for (size_t i = kBlocksPerChunk - 1; i >= 1; --i) {
        auto* block = reinterpret_cast<FreeBlock*>(chunk + i * blockSize);
        block->next = lists.free[index];
        lists.free[index] = block;
    }
    return chunk;
}
}  // namespace

void* BlockPool::Allocate(size_t size) {
    if (size == 0) size = 1;
    if (BLOCK_POOL_GENERAL_HEAP || size > kLargestBlock) return ::operator new(size, std::align_val_t(kStep));
    const size_t index = SizeIndex(size);
    FreeBlock* block = lists.free[index];
    if (!block) return Refill(index);
    lists.free[index] = block->next;
    return block;
}

void BlockPool::Release(void* block, size_t size) noexcept {
    if (!block) return;
    if (size == 0) size = 1;
    if (BLOCK_POOL_GENERAL_HEAP || size > kLargestBlock) {
        ::operator delete(block, std::align_val_t(kStep));
        return;
    }
    const size_t index = SizeIndex(size);
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = lists.free[index];
    lists.free[index] = freed;
}
