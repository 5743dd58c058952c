/*
 * Wraps SQLite's default VFS: Open lays a WrappedFile at the start of SQLite's file buffer and
 * opens the real file right behind it, and the I/O methods then forward to that real file. Write
 * can refuse a call by itself, and only while diskFull is set; Write and ShmLock also count their
 * calls. The switch and counters are atomics shared by every connection in the process and are
 * never reset, so a test should compare counts before and after its action. Install must run
 * before a database that is meant to use this layer is opened.
 */
#include "FullDiskVfs.h"

#include <sqlite3.h>

#include <atomic>
#include <cstring>

namespace {
std::atomic<bool> diskFull{false};
std::atomic<int> refused{0};
std::atomic<int> writes{0};
std::atomic<int> shmLocks{0};
sqlite3_vfs* realVfs = nullptr;
sqlite3_vfs fullDiskVfs;
sqlite3_io_methods wrappedMethods;

// Our file record, with the real layer's record right behind it.
struct WrappedFile {
    // Must stay the first member: SQLite hands back plain sqlite3_file pointers, and Real casts
    // them straight to WrappedFile.
    sqlite3_file base;
    sqlite3_file* real;
};

sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<WrappedFile*>(f)->real; }

int Close(sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); }
int Read(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
    return Real(f)->pMethods->xRead(Real(f), buffer, amount, offset);
}
int Write(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset) {
    ++writes;
    sqlite3_int64 size = 0;
    // With a file of 4096 bytes, 4096 bytes at offset 0 end at 4096 and pass, while the same write
    // at offset 4096 ends at 8192 and is refused. If the size can't be read, the real layer
    // decides.
    if (diskFull && Real(f)->pMethods->xFileSize(Real(f), &size) == SQLITE_OK && offset + amount > size) {
        ++refused;
        return SQLITE_FULL;
    }
    return Real(f)->pMethods->xWrite(Real(f), buffer, amount, offset);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) { return Real(f)->pMethods->xTruncate(Real(f), size); }
int Sync(sqlite3_file* f, int flags) { return Real(f)->pMethods->xSync(Real(f), flags); }
int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); }
int Lock(sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); }
int Unlock(sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); }
int CheckReservedLock(sqlite3_file* f, int* out) { return Real(f)->pMethods->xCheckReservedLock(Real(f), out); }
int FileControl(sqlite3_file* f, int op, void* arg) { return Real(f)->pMethods->xFileControl(Real(f), op, arg); }
int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
int DeviceCharacteristics(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }
int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    return Real(f)->pMethods->xShmMap(Real(f), region, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
    ++shmLocks;
    return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
int ShmUnmap(sqlite3_file* f, int deleteFlag) { return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag); }
int Fetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
    return Real(f)->pMethods->xFetch(Real(f), offset, amount, out);
}
int Unfetch(sqlite3_file* f, sqlite3_int64 offset, void* page) { return Real(f)->pMethods->xUnfetch(Real(f), offset, page); }

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* wrapped = reinterpret_cast<WrappedFile*>(file);
    wrapped->real = reinterpret_cast<sqlite3_file*>(wrapped + 1);
    // SQLite calls xClose after a failed open if pMethods is set, so it stays null until the real
    // open has succeeded.
    wrapped->base.pMethods = nullptr;
    const int rc = realVfs->xOpen(realVfs, name, wrapped->real, flags, outFlags);
    if (rc == SQLITE_OK && wrapped->real->pMethods) {
        // The version tells SQLite which methods it may call. A version 1 file has no
        // shared-memory or fetch methods to forward to.
        wrappedMethods.iVersion = wrapped->real->pMethods->iVersion;
        wrapped->base.pMethods = &wrappedMethods;
    }
    return rc;
}
}

void FullDiskVfs::Install() {
    // After the first call the default VFS is this one; wrapping it again would make Open call
    // itself without end.
    if (realVfs) return;
    realVfs = sqlite3_vfs_find(nullptr);
    fullDiskVfs = *realVfs;
    fullDiskVfs.zName = "full-disk";
    // SQLite allocates this many bytes per file, which gives Open the room behind WrappedFile.
    fullDiskVfs.szOsFile = static_cast<int>(sizeof(WrappedFile)) + realVfs->szOsFile;
    fullDiskVfs.xOpen = Open;
    wrappedMethods = {3, Close, Read, Write, Truncate, Sync, FileSize, Lock, Unlock, CheckReservedLock,
                      FileControl, SectorSize, DeviceCharacteristics, ShmMap, ShmLock, ShmBarrier, ShmUnmap,
                      Fetch, Unfetch};
    sqlite3_vfs_register(&fullDiskVfs, 1);
}

void FullDiskVfs::SetFull(bool full) { diskFull = full; }
int FullDiskVfs::RefusedWrites() { return refused; }
int FullDiskVfs::Writes() { return writes; }
int FullDiskVfs::ShmLocks() { return shmLocks; }
