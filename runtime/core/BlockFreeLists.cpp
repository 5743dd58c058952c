#include "runtime/core/BlockFreeLists.h"

#include <new>

namespace {
constexpr size_t kBlocksPerChunk = 32;
}

// A chunk of blocks of one size, all put on the free list but the first.
void* BlockFreeLists::Refill(size_t index) {
    const size_t blockSize = (index + 1) * kStep;
    char* chunk = static_cast<char*>(::operator new(blockSize * kBlocksPerChunk, std::align_val_t(kStep)));
    for (size_t i = kBlocksPerChunk - 1; i >= 1; --i) {
        auto* block = reinterpret_cast<FreeBlock*>(chunk + i * blockSize);
        block->next = free[index];
        free[index] = block;
    }
    return chunk;
}
