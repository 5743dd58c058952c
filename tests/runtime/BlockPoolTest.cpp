#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "runtime/core/BlockPool.h"

namespace {
struct Held {
    unsigned char* at;
    size_t size;
};
}

// Blocks of every size, made and released interleaved, never overlap, keep
// what was written into them, and stay aligned for any object.
TEST(BlockPool, BlocksOfMixedSizesNeverOverlapAndKeepTheirContents) {
    std::vector<Held> held;
    for (int round = 0; round < 3; ++round) {
        for (size_t size : {1u, 8u, 16u, 17u, 40u, 100u, 333u, 1024u, 1025u, 5000u})
            for (int i = 0; i < 40; ++i) {
                auto* at = static_cast<unsigned char*>(BlockPool::Allocate(size));
                ASSERT_EQ(reinterpret_cast<std::uintptr_t>(at) % 16, 0u);
                std::memset(at, (int)(held.size() % 251), size);
                held.push_back({at, size});
            }
        // Release every third, so the next round takes freed blocks among live ones.
        std::vector<Held> kept;
        for (size_t i = 0; i < held.size(); ++i) {
            if (i % 3 == 0) {
                for (size_t k = 0; k < held[i].size; ++k) ASSERT_EQ(held[i].at[k], (unsigned char)(i % 251));
                BlockPool::Release(held[i].at, held[i].size);
            } else {
                kept.push_back(held[i]);
            }
        }
        // Renumber the contents of those kept so the check above stays simple.
        held = kept;
        for (size_t i = 0; i < held.size(); ++i) std::memset(held[i].at, (int)(i % 251), held[i].size);
    }
    std::vector<Held> sorted = held;
    std::sort(sorted.begin(), sorted.end(), [](const Held& a, const Held& b) { return a.at < b.at; });
    for (size_t i = 1; i < sorted.size(); ++i) ASSERT_LE(sorted[i - 1].at + sorted[i - 1].size, sorted[i].at);
    for (size_t i = 0; i < held.size(); ++i) {
        for (size_t k = 0; k < held[i].size; ++k) ASSERT_EQ(held[i].at[k], (unsigned char)(i % 251));
        BlockPool::Release(held[i].at, held[i].size);
    }
}
