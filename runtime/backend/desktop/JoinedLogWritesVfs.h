#pragma once
// JoinedLogWritesVfs: a thin SQLite file layer for the preferences file, over
// whatever layer is SQLite's default when the file opens. SQLite writes each
// frame of the write-ahead log as two writes, its 24-byte header and then its
// page, so every commit paid a system call more than it needed. This layer
// holds a short write to the log back until the next call on any of its
// files; when that call is the write that carries on where the short one
// ends, both reach the file in one write. Any other call writes the held
// bytes first, so nothing is reordered: the file gets the same bytes, in the
// same order relative to every sync, lock and read, and a commit is wholly
// written when it returns.
//
//   Name()   the layer's name for sqlite3_open_v2, registered over the default
//            layer of the moment (so a test's own layer stays underneath)
class JoinedLogWritesVfs {
public:
    static const char* Name();
};
