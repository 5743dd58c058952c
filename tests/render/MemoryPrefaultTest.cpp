// The window's pixels mapped in ahead of the first frame's drawing: every page
// comes in, writable, and no byte changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <numeric>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

#include "runtime/backend/desktop/MemoryPrefault.h"

namespace {
size_t PageSize() { return (size_t)sysconf(_SC_PAGESIZE); }

// Pages of [block, block + bytes) the process has in memory now.
size_t ResidentPages(void* block, size_t bytes) {
    std::vector<unsigned char> in((bytes + PageSize() - 1) / PageSize());
    if (mincore(block, bytes, in.data()) != 0) return 0;
    return (size_t)std::count_if(in.begin(), in.end(), [](unsigned char c) { return c & 1; });
}
}  // namespace

TEST(MemoryPrefault, EveryPageOfABlockComesInWithItsBytesUnchanged) {
    const size_t pages = 64, bytes = pages * PageSize();
    void* block = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(block, MAP_FAILED);
    auto* bytesOf = static_cast<uint8_t*>(block);
    if (madvise(bytesOf + bytes - PageSize(), PageSize(), MADV_POPULATE_WRITE) != 0 && errno == EINVAL) {
        munmap(block, bytes);
        GTEST_SKIP() << "this kernel cannot map pages in ahead (before 5.14)";
    }
    bytesOf[0] = 7;                      // one page written already, as a drawn pixel would
    bytesOf[bytes / 2 + 5] = 9;          // and one in the middle
    size_t before = ResidentPages(block, bytes);
    ASSERT_LT(before, pages);
    {
        MemoryPrefault prefault;
        prefault.Start(bytesOf + 3, bytes - 10);   // a block need not start or end on a page
    }                                              // waits for its thread
    EXPECT_EQ(ResidentPages(block, bytes), pages);
    EXPECT_EQ(bytesOf[0], 7);
    EXPECT_EQ(bytesOf[bytes / 2 + 5], 9);
    size_t sum = std::accumulate(bytesOf, bytesOf + bytes, (size_t)0);
    EXPECT_EQ(sum, 7u + 9u) << "every other byte is still zero";
    munmap(block, bytes);
}

TEST(MemoryPrefault, ABlockWithPixelsInItKeepsThem) {
    std::vector<uint32_t> pixels(450 * 800);
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = (uint32_t)(i * 2654435761u);
    std::vector<uint32_t> copy = pixels;
    {
        MemoryPrefault prefault;
        prefault.Start(pixels.data(), pixels.size() * sizeof(uint32_t));
        MemoryPrefault nothing;
        nothing.Start(nullptr, 100);   // nothing to map in: no thread
    }
    EXPECT_EQ(pixels, copy);
}
