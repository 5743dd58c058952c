#pragma once
// The debug log: one line per message, to standard error and optionally a file.
// The last kRecentLimit lines (Log.cpp) are kept for the state dump.
#include <deque>
#include <string>

class Debug {
public:
    static void Log(const std::string& message);
    static void LogError(const std::string& message);
    static bool SetLogFile(const std::string& path);   // empty closes it; false if it cannot be opened
    static void SetQuiet(bool quiet);                  // tests: keep stderr clean
    // A copy, since the SDK thread may be logging; const, so `auto&` callers still bind.
    static const std::deque<std::string> RecentLines();
    static void ClearRecent();
    // True if any kept line equals `line` exactly.
    static bool HasLine(const std::string& line);
    static int CountLine(const std::string& line);
};
