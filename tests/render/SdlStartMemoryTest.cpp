// The window's first large surfaces served from memory mapped in ahead, and
// everything else as SDL's own allocations: the block handed out only once it
// is mapped in, never waited for, and unmapped once closed and emptied.
#include <SDL2/SDL.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <future>
#include <thread>

#include "runtime/backend/desktop/SdlStartMemory.h"

namespace {
constexpr size_t kMB = 1024 * 1024;

// The thread's mapping in, which nothing in the game waits for: the tests do.
bool EventuallyReady() {
    for (int i = 0; i < 2000 && !SdlStartMemory::Ready(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return SdlStartMemory::Ready();
}
bool EventuallyUnmapped() {
    for (int i = 0; i < 2000 && SdlStartMemory::Mapped(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return !SdlStartMemory::Mapped();
}
bool AllBytesAre(const void* block, size_t bytes, uint8_t value) {
    const auto* p = static_cast<const uint8_t*>(block);
    for (size_t i = 0; i < bytes; ++i)
        if (p[i] != value) return false;
    return true;
}
}  // namespace

TEST(SdlStartMemory, LargeBlocksComeFromTheMappedBlockUntilItIsClosedAndItGoesOnceTheLastIsFreed) {
    SdlStartMemory::Open(8 * kMB);
    ASSERT_TRUE(EventuallyReady());
    void* first = SdlStartMemory::Malloc(3 * kMB);
    void* zeroed = SdlStartMemory::Calloc(1024, 1024);
    void* small = SdlStartMemory::Malloc(SdlStartMemory::kLarge - 1);
    void* tooLarge = SdlStartMemory::Malloc(6 * kMB);   // more than is left: the C library's
    EXPECT_TRUE(SdlStartMemory::Owns(first));
    EXPECT_TRUE(SdlStartMemory::Owns(zeroed));
    EXPECT_FALSE(SdlStartMemory::Owns(small));
    EXPECT_FALSE(SdlStartMemory::Owns(tooLarge));
    EXPECT_TRUE(AllBytesAre(first, 3 * kMB, 0));
    EXPECT_TRUE(AllBytesAre(zeroed, kMB, 0));
    EXPECT_EQ(SdlStartMemory::BlocksInUse(), 2);

    // A block grown or shrunk moves to the C library's memory with its bytes.
    std::memset(first, 0x5a, 3 * kMB);
    void* grown = SdlStartMemory::Realloc(first, 4 * kMB);
    ASSERT_NE(grown, nullptr);
    EXPECT_FALSE(SdlStartMemory::Owns(grown));
    EXPECT_TRUE(AllBytesAre(grown, 3 * kMB, 0x5a));
    std::memset(zeroed, 0x33, kMB);
    void* shrunk = SdlStartMemory::Realloc(zeroed, 1000);
    EXPECT_FALSE(SdlStartMemory::Owns(shrunk));
    EXPECT_TRUE(AllBytesAre(shrunk, 1000, 0x33));
    EXPECT_EQ(SdlStartMemory::BlocksInUse(), 0);

    void* kept = SdlStartMemory::Malloc(kMB);
    EXPECT_TRUE(SdlStartMemory::Owns(kept));
    SdlStartMemory::Close();
    void* afterClose = SdlStartMemory::Malloc(kMB);
    EXPECT_FALSE(SdlStartMemory::Owns(afterClose));
    EXPECT_TRUE(SdlStartMemory::Mapped()) << "a block still in use keeps its memory";
    std::memset(kept, 1, kMB);
    SdlStartMemory::Free(kept);
    EXPECT_FALSE(SdlStartMemory::Mapped());
    EXPECT_FALSE(SdlStartMemory::Owns(kept));
    for (void* p : {grown, shrunk, small, tooLarge, afterClose}) SdlStartMemory::Free(p);
    SdlStartMemory::Free(nullptr);
}

TEST(SdlStartMemory, ABlockNotMappedInYetIsNeverWaitedFor) {
    std::promise<void> go;
    std::shared_future<void> released = go.get_future().share();
    SdlStartMemory::Open(4 * kMB, [released] { released.wait(); });
    void* early = SdlStartMemory::Malloc(kMB);   // the thread is held before its first page
    EXPECT_FALSE(SdlStartMemory::Ready());
    EXPECT_FALSE(SdlStartMemory::Owns(early));
    go.set_value();
    ASSERT_TRUE(EventuallyReady());
    void* late = SdlStartMemory::Malloc(kMB);
    EXPECT_TRUE(SdlStartMemory::Owns(late));
    SdlStartMemory::Free(early);
    SdlStartMemory::Free(late);
    SdlStartMemory::Close();
    EXPECT_TRUE(EventuallyUnmapped());

    // Closed while still being mapped in: nothing is handed out, and it goes.
    std::promise<void> again;
    std::shared_future<void> releasedAgain = again.get_future().share();
    SdlStartMemory::Open(4 * kMB, [releasedAgain] { releasedAgain.wait(); });
    SdlStartMemory::Close();
    again.set_value();
    EXPECT_TRUE(EventuallyUnmapped());
    void* closed = SdlStartMemory::Malloc(kMB);
    EXPECT_FALSE(SdlStartMemory::Owns(closed));
    SdlStartMemory::Free(closed);
}

// SDL's blocks from before the functions were set are the C library's, and
// are freed and grown there; the surfaces made once the block is ready come
// from it, with SDL's own alignment and clearing.
TEST(SdlStartMemory, SdlAllocatesThroughItBeforeAndAfterTheBlock) {
    void* before = SDL_malloc(2 * kMB);
    void* beforeSmall = SDL_malloc(100);
    std::memset(before, 7, 2 * kMB);
    SdlStartMemory::Install();
    void* grownBefore = SDL_realloc(before, 3 * kMB);
    ASSERT_NE(grownBefore, nullptr);
    EXPECT_TRUE(AllBytesAre(grownBefore, 2 * kMB, 7));
    SDL_free(grownBefore);
    SDL_free(beforeSmall);

    SdlStartMemory::Open(8 * kMB);
    ASSERT_TRUE(EventuallyReady());
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(SdlStartMemory::BlocksInUse(), 1);
    EXPECT_TRUE(SdlStartMemory::Owns(surface->pixels));
    EXPECT_FALSE(SdlStartMemory::Owns(surface)) << "SDL's own bookkeeping stays small";
    EXPECT_TRUE(AllBytesAre(surface->pixels, (size_t)surface->pitch * surface->h, 0));
    SDL_FillRect(surface, nullptr, 0xff102030);
    SdlStartMemory::Close();
    SDL_FreeSurface(surface);
    EXPECT_FALSE(SdlStartMemory::Mapped());
    SDL_Surface* afterwards = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(afterwards, nullptr);
    EXPECT_TRUE(AllBytesAre(afterwards->pixels, (size_t)afterwards->pitch * afterwards->h, 0));
    SDL_FreeSurface(afterwards);
}
