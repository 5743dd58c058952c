#pragma once
// A file name in the test temporary folder that no other test process uses:
// suites of several checkouts run side by side on one machine, and two games
// sharing one preferences file would see each other's saves.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

inline std::string TempFileName(const std::string& stem, const std::string& extension) {
    return ::testing::TempDir() + stem + "-" + std::to_string(getpid()) + extension;
}

// Removes a preferences file with the journal files SQLite keeps beside it.
inline void RemovePrefsFile(const std::string& path) {
    for (const char* suffix : {"", "-wal", "-shm"}) std::remove((path + suffix).c_str());
}
