#pragma once
// DamagedPrefsFile: puts a preferences file that cannot be read out of the
// way, keeping it (and its journal files) for whoever wants to rescue it.
//
//   MoveAside(path, now)   renames path to "<path>.broken-YYYYMMDD-HHMMSS",
//                          "-1", "-2", ... appended if that name is taken;
//                          returns the new name, or "" if the rename failed
// SQLite's "-wal", "-shm" and "-journal" files belong to the database and move with it.
#include <ctime>
#include <string>

class DamagedPrefsFile {
public:
    static std::string MoveAside(const std::string& path, std::time_t now);

private:
    static std::string FreeName(const std::string& path, std::time_t now);
    static bool AnyExists(const std::string& base);
};
