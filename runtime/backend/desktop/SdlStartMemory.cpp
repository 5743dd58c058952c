#include "runtime/backend/desktop/SdlStartMemory.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "runtime/render/PngCodec.h"

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace {
// Each block handed out starts with its size, a cache line before what SDL gets.
constexpr size_t kHeader = 64;
// What SDL adds to a surface's pixels (its own alignment) and a block's header
// and rounding, with room to spare: a page a picture.
constexpr size_t kSlackPerPicture = 4096;

// What SDL allocated through before (the C library's), and still does for
// everything the block does not serve.
SDL_malloc_func previousMalloc = std::malloc;
SDL_calloc_func previousCalloc = std::calloc;
SDL_realloc_func previousRealloc = std::realloc;
SDL_free_func previousFree = std::free;

struct Arena {
    std::mutex lock;
    uint8_t* base = nullptr;   // the mapping, null when there is none
    size_t bytes = 0;
    size_t used = 0;           // handed out from the start, never handed out again
    int live = 0;              // blocks handed out and not freed
    bool opening = false;      // a thread is making it
    std::atomic<bool> closed{false};
    std::atomic<bool> ready{false};
    std::atomic<size_t> mappedIn{0};   // bytes from the start the thread has mapped in so far
    // The mapping's range for Free's look-up without the lock; empty before
    // it is unmapped, so a later mapping at the same place is not taken for it.
    std::atomic<uintptr_t> begin{0}, end{0};
};

Arena& A() {
    static Arena* arena = new Arena();   // never destroyed: SDL frees through it until the program's end
    return *arena;
}

size_t PageSize() {
#if defined(__linux__)
    static const size_t page = (size_t)sysconf(_SC_PAGESIZE);
    return page;
#else
    return 4096;
#endif
}

uintptr_t RoundUp(uintptr_t v, size_t to) { return (v + to - 1) / to * to; }
uintptr_t RoundDown(uintptr_t v, size_t to) { return v / to * to; }

// The pages wholly inside [from, to) go back to the system; the range stays ours.
void GiveBackPages(uintptr_t from, uintptr_t to) {
#if defined(__linux__)
    uintptr_t first = RoundUp(from, PageSize()), last = RoundDown(to, PageSize());
    if (last > first) madvise((void*)first, last - first, MADV_DONTNEED);
#else
    (void)from, (void)to;
#endif
}

// Under the lock: the block is closed and nothing it handed out is in use.
void UnmapIfDone(Arena& a) {
    if (!a.base || a.opening || !a.closed.load() || a.live > 0) return;
    a.ready.store(false);
    a.mappedIn.store(0);
    a.begin.store(0);
    a.end.store(0);
#if defined(__linux__)
    munmap(a.base, a.bytes);
#endif
    a.base = nullptr;
    a.bytes = a.used = 0;
}

// The thread's work: the mapping, then a write to each page (a write, not a
// read, which would map the shared zero page and fault again at SDL's
// clearing). Page by page, not madvise(MADV_POPULATE_WRITE) or MAP_POPULATE:
// those hold the address space's lock throughout, milliseconds in which every
// other thread's mmap, and every page fault behind it, waits.
void MapIn(size_t bytes) {
    Arena& a = A();
    uint8_t* base = nullptr;
#if defined(__linux__)
    bytes = RoundUp(bytes, PageSize());
    void* m = bytes ? mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0)
                    : MAP_FAILED;
    if (m != MAP_FAILED) base = static_cast<uint8_t*>(m);
#endif
    if (base) {
        {
            std::lock_guard<std::mutex> hold(a.lock);
            a.base = base, a.bytes = bytes, a.used = 0;
            a.begin.store((uintptr_t)base);
            a.end.store((uintptr_t)base + bytes);
            a.mappedIn.store(0);
        }
        const size_t page = PageSize();
        for (size_t at = 0; at < bytes && !a.closed.load(std::memory_order_relaxed); at += page) {
            *(volatile uint8_t*)(base + at) = 0;
            if ((at / page) % 16 == 15) a.mappedIn.store(at + page, std::memory_order_release);
        }
        a.mappedIn.store(bytes, std::memory_order_release);
    }
    std::lock_guard<std::mutex> hold(a.lock);
    a.opening = false;
    if (!base) return;
    if (!a.closed.load()) a.ready.store(true, std::memory_order_release);
    UnmapIfDone(a);
}

void Start(std::function<size_t()> measure, std::function<void()> beforeMappingIn) {
    Arena& a = A();
    {
        std::lock_guard<std::mutex> hold(a.lock);
        if (a.base || a.opening) return;
        a.opening = true;
        a.closed.store(false);
    }
    std::thread([measure = std::move(measure), beforeMappingIn = std::move(beforeMappingIn)] {
        if (beforeMappingIn) beforeMappingIn();
        MapIn(measure());
    }).detach();   // nothing waits for it; a program that ends first just ends it
}

bool installed = false;
std::atomic<bool> startOver{false};   // the first frame was presented: no block for its pictures from now on
std::atomic<bool> openedForPictures{false};

// A block from the arena for bytes, or null (its pages not all mapped in yet,
// closed, used up). Not only once the whole block is mapped in: the main
// thread asks for the background's surface first, often before the thread
// has done the smaller pictures' pages after it (hit in 10 starts of 15
// instead of 5).
void* FromArena(size_t bytes) {
    Arena& a = A();
    if (bytes < SdlStartMemory::kLarge || a.mappedIn.load(std::memory_order_acquire) == 0) return nullptr;
    size_t need = RoundUp(kHeader + bytes, kHeader);
    std::lock_guard<std::mutex> hold(a.lock);
    if (!a.base || a.closed.load() || need < bytes || a.mappedIn.load(std::memory_order_acquire) < a.used + need) return nullptr;
    uint8_t* block = a.base + a.used;
    a.used += need;
    ++a.live;
    std::memcpy(block, &bytes, sizeof bytes);
    return block + kHeader;
}

size_t SizeOf(const void* block) {
    size_t bytes;
    std::memcpy(&bytes, static_cast<const uint8_t*>(block) - kHeader, sizeof bytes);
    return bytes;
}

// The first scene's pictures, named by the prefetch to the thread waiting for them.
struct Named {
    std::mutex lock;
    std::condition_variable given;
    bool waiting = false;
    std::optional<std::vector<std::string>> files;
};
Named& N() {
    static Named* named = new Named();
    return *named;
}

size_t BytesFor(const std::vector<std::string>& pictureFiles) {
    size_t bytes = 0;
    for (const std::string& file : pictureFiles) {
        int w = 0, h = 0;
        if (!PngCodec::ReadSize(file, w, h)) continue;
        size_t pixels = (size_t)w * (size_t)h * 4;   // a surface of SDL's texture, 4 bytes a pixel
        if (pixels >= SdlStartMemory::kLarge) bytes += pixels + kSlackPerPicture;
    }
    return bytes;
}
}  // namespace

void SdlStartMemory::Install() {
    if (installed) return;
    installed = true;
    SDL_GetMemoryFunctions(&previousMalloc, &previousCalloc, &previousRealloc, &previousFree);
    SDL_SetMemoryFunctions(Malloc, Calloc, Realloc, Free);
}

void SdlStartMemory::ExpectPictures() {
    if (!installed || startOver.load() || openedForPictures.exchange(true)) return;
    {
        std::lock_guard<std::mutex> hold(N().lock);
        N().waiting = true;
    }
    Start(
        [] {
            std::unique_lock<std::mutex> hold(N().lock);
            N().given.wait(hold, [] { return N().files.has_value() || startOver.load(); });
            N().waiting = false;
            return N().files ? BytesFor(*N().files) : 0;
        },
        nullptr);
}

void SdlStartMemory::OpenFor(const std::vector<std::string>& pictureFiles) {
    {
        std::lock_guard<std::mutex> hold(N().lock);
        if (!N().waiting || N().files) return;
        N().files = pictureFiles;
    }
    N().given.notify_all();
}

void SdlStartMemory::Open(size_t bytes, std::function<void()> beforeMappingIn) {
    Start([bytes] { return bytes; }, std::move(beforeMappingIn));
}

void SdlStartMemory::Close() {
    if (!startOver.exchange(true)) {
        { std::lock_guard<std::mutex> hold(N().lock); }
        N().given.notify_all();   // a thread still waiting for the pictures' names gives up
    }
    Arena& a = A();
    if (a.closed.load(std::memory_order_relaxed)) return;
    std::lock_guard<std::mutex> hold(a.lock);
    a.closed.store(true);
    a.ready.store(false);
    if (a.base) GiveBackPages((uintptr_t)a.base + a.used, (uintptr_t)a.base + a.bytes);
    UnmapIfDone(a);
}

void* SdlStartMemory::Malloc(size_t bytes) {
    if (void* block = FromArena(bytes)) return block;
    return previousMalloc(bytes);
}

// The arena's blocks are never handed out twice: still zero.
void* SdlStartMemory::Calloc(size_t count, size_t size) {
    size_t bytes = count * size;
    if (size == 0 || bytes / size == count)
        if (void* block = FromArena(bytes)) return block;
    return previousCalloc(count, size);
}

void* SdlStartMemory::Realloc(void* block, size_t bytes) {
    if (!Owns(block)) return previousRealloc(block, bytes);
    void* moved = previousMalloc(bytes ? bytes : 1);
    if (!moved) return nullptr;   // the old block stays, as realloc leaves it
    std::memcpy(moved, block, std::min(bytes, SizeOf(block)));
    Free(block);
    return moved;
}

void SdlStartMemory::Free(void* block) {
    if (!Owns(block)) {
        previousFree(block);
        return;
    }
    Arena& a = A();
    std::lock_guard<std::mutex> hold(a.lock);
    uintptr_t start = (uintptr_t)block - kHeader;
    GiveBackPages(start, start + RoundUp(kHeader + SizeOf(block), kHeader));
    --a.live;
    UnmapIfDone(a);
}

bool SdlStartMemory::Ready() { return A().ready.load(std::memory_order_acquire); }

bool SdlStartMemory::Owns(const void* block) {
    auto at = (uintptr_t)block;
    return block && at >= A().begin.load() && at < A().end.load();
}

bool SdlStartMemory::Mapped() {
    std::lock_guard<std::mutex> hold(A().lock);
    return A().base != nullptr || A().opening;
}

int SdlStartMemory::BlocksInUse() {
    std::lock_guard<std::mutex> hold(A().lock);
    return A().live;
}
