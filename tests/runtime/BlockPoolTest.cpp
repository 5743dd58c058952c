#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "runtime/core/BlockFreeLists.h"
#include "runtime/core/BlockPool.h"

namespace {
struct Held {
    unsigned char* at;
    size_t size;
};

// Static, so the chunks its lists hold stay reachable for the leak checker.
BlockFreeLists testLists;

// Blocks of the given sizes, made and released interleaved, never overlap,
// keep what was written into them, and stay aligned for any object.
template <class Take, class Give>
void MixedSizesNeverOverlapAndKeepTheirContents(std::initializer_list<size_t> sizes, Take take, Give give) {
    std::vector<Held> held;
    for (int round = 0; round < 3; ++round) {
        for (size_t size : sizes)
            for (int i = 0; i < 40; ++i) {
                auto* at = static_cast<unsigned char*>(take(size));
                ASSERT_EQ(reinterpret_cast<std::uintptr_t>(at) % 16, 0u);
                std::memset(at, (int)(held.size() % 251), size);
                held.push_back({at, size});
            }
        // Release every third, so the next round takes freed blocks among live ones.
        std::vector<Held> kept;
        for (size_t i = 0; i < held.size(); ++i) {
            if (i % 3 == 0) {
                for (size_t k = 0; k < held[i].size; ++k) ASSERT_EQ(held[i].at[k], (unsigned char)(i % 251));
                give(held[i].at, held[i].size);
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
        give(held[i].at, held[i].size);
    }
}
}  // namespace

TEST(BlockPool, BlocksOfMixedSizesNeverOverlapAndKeepTheirContents) {
    MixedSizesNeverOverlapAndKeepTheirContents({1u, 8u, 16u, 17u, 40u, 100u, 333u, 1024u, 1025u, 5000u},
                                               BlockPool::Allocate, BlockPool::Release);
}

// The free lists themselves, which BlockPool passes by under AddressSanitizer.
TEST(BlockFreeLists, BlocksOfMixedSizesNeverOverlapAndKeepTheirContents) {
    MixedSizesNeverOverlapAndKeepTheirContents(
        {1u, 8u, 16u, 17u, 40u, 100u, 333u, 1008u, 1024u}, [](size_t size) { return testLists.Take(size); },
        [](void* block, size_t size) { testLists.Give(block, size); });
}

// A block given back is the next one taken for any size of its 16-byte step,
// last given first, and never for a size of another step.
TEST(BlockFreeLists, AGivenBlockGoesToTheNextTakeOfItsOwnStepOnly) {
    void* a = testLists.Take(40);
    void* b = testLists.Take(48);
    testLists.Give(a, 40);
    testLists.Give(b, 48);
    void* other = testLists.Take(64);
    EXPECT_NE(other, a);
    EXPECT_NE(other, b);
    EXPECT_EQ(testLists.Take(33), b);
    EXPECT_EQ(testLists.Take(48), a);
    testLists.Give(other, 64);
    testLists.Give(b, 33);
    testLists.Give(a, 48);
}
