#pragma once
// FullDiskVfs: SQLite's own file layer with a switch that makes the disk
// full. While it is on, a write that would make any file longer fails with
// SQLITE_FULL, as on a disk with no free block; writes inside a file's
// present length still work, as they do there.
//
//   FullDiskVfs::Install()      becomes SQLite's default file layer (once per process)
//   FullDiskVfs::SetFull(bool)  fills or frees the disk
//   FullDiskVfs::RefusedWrites() how many writes were refused so far
//   FullDiskVfs::Writes()        how many writes reached it so far, refused or not
//   FullDiskVfs::ShmLocks()      how many locks and unlocks of the shared-memory index so far
class FullDiskVfs {
public:
    static void Install();
    static void SetFull(bool full);
    static int RefusedWrites();
    static int Writes();
    static int ShmLocks();
};
