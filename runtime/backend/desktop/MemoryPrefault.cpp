#include "runtime/backend/desktop/MemoryPrefault.h"

#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

MemoryPrefault::~MemoryPrefault() {
    if (worker.joinable()) worker.join();
}

void MemoryPrefault::Start(void* begin, size_t bytes) {
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
    if (worker.joinable() || !begin || bytes == 0) return;
    // Whole pages only: the block's first and last pages are its too.
    auto page = (uintptr_t)sysconf(_SC_PAGESIZE);
    uintptr_t first = (uintptr_t)begin & ~(page - 1);
    uintptr_t end = ((uintptr_t)begin + bytes + page - 1) & ~(page - 1);
    // Writable at once, as a write would map them, without writing anything.
    worker = std::thread([first, end] { madvise((void*)first, end - first, MADV_POPULATE_WRITE); });
#else
    (void)begin, (void)bytes;
#endif
}
