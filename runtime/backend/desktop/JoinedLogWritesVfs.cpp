#include "runtime/backend/desktop/JoinedLogWritesVfs.h"

#include <sqlite3.h>

#include <cstring>
#include <list>
#include <mutex>
#include <string>
#include <vector>

namespace {
// The longest write held back: the log's 32-byte header and its first
// frame's 24-byte header, written one after the other when the log starts over.
constexpr int kHeldBytesAtMost = 64;

// Our record of an open file; the lower layer's record follows it.
struct JoinedFile {
    sqlite3_file base;
    sqlite3_file* below;
    bool isLog;
    int heldBytes;
    sqlite3_int64 heldAt;
    unsigned char held[kHeldBytesAtMost];
};

// The one file whose write this thread holds back, and a held write that
// failed where no error could be reported, for the next call that can.
thread_local JoinedFile* holding = nullptr;
thread_local int failedHeldWrite = SQLITE_OK;
thread_local std::vector<unsigned char> joinedWrite;

JoinedFile* Of(sqlite3_file* file) { return reinterpret_cast<JoinedFile*>(file); }
sqlite3_file* Below(sqlite3_file* file) { return Of(file)->below; }
const sqlite3_io_methods& BelowMethods(sqlite3_file* file) { return *Below(file)->pMethods; }

int WriteBelow(JoinedFile* file, const void* bytes, int amount, sqlite3_int64 offset) {
    return file->below->pMethods->xWrite(file->below, bytes, amount, offset);
}

// Every call on any file comes after the held bytes are written.
int WriteHeld() {
    if (failedHeldWrite != SQLITE_OK) {
        const int rc = failedHeldWrite;
        failedHeldWrite = SQLITE_OK;
        return rc;
    }
    JoinedFile* file = holding;
    if (!file) return SQLITE_OK;
    holding = nullptr;
    const int rc = WriteBelow(file, file->held, file->heldBytes, file->heldAt);
    file->heldBytes = 0;
    return rc;
}

// For the calls that return no error code of their own.
void WriteHeldForLater() {
    const int rc = WriteHeld();
    if (rc != SQLITE_OK) failedHeldWrite = rc;
}

// The held bytes and this write, where it carries straight on from them, in one write.
int WriteJoined(JoinedFile* file, const void* bytes, int amount) {
    holding = nullptr;
    const int heldBytes = file->heldBytes;
    file->heldBytes = 0;
    joinedWrite.resize(static_cast<size_t>(heldBytes) + static_cast<size_t>(amount));
    std::memcpy(joinedWrite.data(), file->held, static_cast<size_t>(heldBytes));
    std::memcpy(joinedWrite.data() + heldBytes, bytes, static_cast<size_t>(amount));
    return WriteBelow(file, joinedWrite.data(), heldBytes + amount, file->heldAt);
}

int Write(sqlite3_file* base, const void* bytes, int amount, sqlite3_int64 offset) {
    JoinedFile* file = Of(base);
    const bool carriesOn = holding == file && offset == file->heldAt + file->heldBytes;
    if (carriesOn && file->heldBytes + amount > kHeldBytesAtMost) return WriteJoined(file, bytes, amount);
    if (carriesOn) {
        std::memcpy(file->held + file->heldBytes, bytes, static_cast<size_t>(amount));
        file->heldBytes += amount;
        return SQLITE_OK;
    }
    if (const int rc = WriteHeld(); rc != SQLITE_OK) return rc;
    if (!file->isLog || amount > kHeldBytesAtMost) return WriteBelow(file, bytes, amount, offset);
    std::memcpy(file->held, bytes, static_cast<size_t>(amount));
    file->heldBytes = amount;
    file->heldAt = offset;
    holding = file;
    return SQLITE_OK;
}

int Close(sqlite3_file* file) {
    const int rc = WriteHeld();
    const int closed = BelowMethods(file).xClose(Below(file));
    return rc != SQLITE_OK ? rc : closed;
}

// The lower layer's method, once the held bytes are out.
template <auto Method, typename... Arguments>
int AfterHeld(sqlite3_file* file, Arguments... arguments) {
    if (const int rc = WriteHeld(); rc != SQLITE_OK) return rc;
    return (BelowMethods(file).*Method)(Below(file), arguments...);
}

// The same for the methods whose answer is not an error code (most file
// controls are only asked, SQLITE_NOTFOUND being the usual answer): a failed
// held write waits for the next call that can report it.
template <auto Method, typename... Arguments>
auto AfterHeldForLater(sqlite3_file* file, Arguments... arguments) {
    WriteHeldForLater();
    return (BelowMethods(file).*Method)(Below(file), arguments...);
}

// Version 3: every method above; the layers this goes over (SQLite's own for
// this system, a test's fault layer over it) have them all.
const sqlite3_io_methods kMethods = {
    3,
    Close,
    AfterHeld<&sqlite3_io_methods::xRead>,
    Write,
    AfterHeld<&sqlite3_io_methods::xTruncate>,
    AfterHeld<&sqlite3_io_methods::xSync>,
    AfterHeld<&sqlite3_io_methods::xFileSize>,
    AfterHeld<&sqlite3_io_methods::xLock>,
    AfterHeld<&sqlite3_io_methods::xUnlock>,
    AfterHeld<&sqlite3_io_methods::xCheckReservedLock>,
    AfterHeldForLater<&sqlite3_io_methods::xFileControl>,
    AfterHeldForLater<&sqlite3_io_methods::xSectorSize>,
    AfterHeldForLater<&sqlite3_io_methods::xDeviceCharacteristics>,
    AfterHeld<&sqlite3_io_methods::xShmMap>,
    AfterHeld<&sqlite3_io_methods::xShmLock>,
    AfterHeldForLater<&sqlite3_io_methods::xShmBarrier>,
    AfterHeld<&sqlite3_io_methods::xShmUnmap>,
    AfterHeld<&sqlite3_io_methods::xFetch>,
    AfterHeld<&sqlite3_io_methods::xUnfetch>,
};

sqlite3_vfs* Lower(sqlite3_vfs* layer) { return static_cast<sqlite3_vfs*>(layer->pAppData); }

int Open(sqlite3_vfs* layer, sqlite3_filename name, sqlite3_file* base, int flags, int* outFlags) {
    JoinedFile* file = Of(base);
    file->below = reinterpret_cast<sqlite3_file*>(file + 1);
    file->isLog = (flags & SQLITE_OPEN_WAL) != 0;
    file->heldBytes = 0;
    file->heldAt = 0;
    base->pMethods = nullptr;
    const int rc = Lower(layer)->xOpen(Lower(layer), name, file->below, flags, outFlags);
    if (file->below->pMethods) base->pMethods = &kMethods;   // closed through us even after a failed open
    return rc;
}

// Calls on the layer itself go to the one underneath as they are.
int Delete(sqlite3_vfs* layer, const char* name, int syncDir) {
    return Lower(layer)->xDelete(Lower(layer), name, syncDir);
}
int Access(sqlite3_vfs* layer, const char* name, int flags, int* out) {
    return Lower(layer)->xAccess(Lower(layer), name, flags, out);
}
int FullPathname(sqlite3_vfs* layer, const char* name, int size, char* out) {
    return Lower(layer)->xFullPathname(Lower(layer), name, size, out);
}
void* DlOpen(sqlite3_vfs* layer, const char* name) { return Lower(layer)->xDlOpen(Lower(layer), name); }
void DlError(sqlite3_vfs* layer, int size, char* out) { Lower(layer)->xDlError(Lower(layer), size, out); }
void (*DlSym(sqlite3_vfs* layer, void* library, const char* symbol))(void) {
    return Lower(layer)->xDlSym(Lower(layer), library, symbol);
}
void DlClose(sqlite3_vfs* layer, void* library) { Lower(layer)->xDlClose(Lower(layer), library); }
int Randomness(sqlite3_vfs* layer, int size, char* out) { return Lower(layer)->xRandomness(Lower(layer), size, out); }
int Sleep(sqlite3_vfs* layer, int microseconds) { return Lower(layer)->xSleep(Lower(layer), microseconds); }
int CurrentTime(sqlite3_vfs* layer, double* out) { return Lower(layer)->xCurrentTime(Lower(layer), out); }
int GetLastError(sqlite3_vfs* layer, int size, char* out) {
    return Lower(layer)->xGetLastError ? Lower(layer)->xGetLastError(Lower(layer), size, out) : 0;
}
int CurrentTimeInt64(sqlite3_vfs* layer, sqlite3_int64* out) {
    if (Lower(layer)->iVersion >= 2 && Lower(layer)->xCurrentTimeInt64)
        return Lower(layer)->xCurrentTimeInt64(Lower(layer), out);
    double days = 0;
    const int rc = Lower(layer)->xCurrentTime(Lower(layer), &days);
    *out = static_cast<sqlite3_int64>(days * 86400000.0);
    return rc;
}

// One layer per lower layer it has gone over; a registered layer is never
// changed, since connections may still use it, and never freed, since one may
// still be closing while the program's statics are destroyed.
struct Layer {
    std::string name;
    sqlite3_vfs vfs;
};

Layer& LayerOver(sqlite3_vfs* lower) {
    static auto* layers = new std::list<Layer>;
    for (Layer& layer : *layers)
        if (layer.vfs.pAppData == lower) return layer;
    Layer& layer = layers->emplace_back();
    layer.name = "joined-log-writes-" + std::to_string(layers->size());
    layer.vfs = {2, static_cast<int>(sizeof(JoinedFile)) + lower->szOsFile, lower->mxPathname, nullptr,
                 layer.name.c_str(), lower, Open, Delete, Access, FullPathname, DlOpen, DlError, DlSym, DlClose,
                 Randomness, Sleep, CurrentTime, GetLastError, CurrentTimeInt64, nullptr, nullptr, nullptr};
    sqlite3_vfs_register(&layer.vfs, 0);
    return layer;
}
}  // namespace

const char* JoinedLogWritesVfs::Name() {
    static std::mutex registering;
    std::lock_guard lock(registering);
    return LayerOver(sqlite3_vfs_find(nullptr)).name.c_str();
}
