/*
 * Passes every message through Write, which puts it on standard error unless quiet, in the log
 * file if one is open, and at the end of a deque of recent lines. The threads share the file
 * handle and the deque, so the functions that use them hold logMutex.
 */
#include "runtime/core/Log.h"

#include <cstdio>
#include <mutex>

namespace {
constexpr size_t kRecentLimit = 200;
std::mutex logMutex;                 // the ads SDK may log from its own thread
std::deque<std::string> recent;
FILE* logFile = nullptr;
bool quietStderr = false;

void Write(const std::string& line) {
    std::lock_guard<std::mutex> lock(logMutex);
    if (!quietStderr) { std::fputs(line.c_str(), stderr); std::fputc('\n', stderr); }
    // Flushed line by line, so what was logged just before a crash has already left the process.
    if (logFile) { std::fputs(line.c_str(), logFile); std::fputc('\n', logFile); std::fflush(logFile); }
    recent.push_back(line);
    if (recent.size() > kRecentLimit) recent.pop_front();
}
}

void Debug::Log(const std::string& message) { Write(message); }
void Debug::LogError(const std::string& message) { Write(message); }

bool Debug::SetLogFile(const std::string& path) {
    std::lock_guard<std::mutex> lock(logMutex);
    if (logFile) { std::fclose(logFile); logFile = nullptr; }
    if (!path.empty()) logFile = std::fopen(path.c_str(), "a");
    return path.empty() || logFile;
}

void Debug::SetQuiet(bool quiet) { quietStderr = quiet; }

const std::deque<std::string> Debug::RecentLines() {
    std::lock_guard<std::mutex> lock(logMutex);
    return recent;
}
void Debug::ClearRecent() { std::lock_guard<std::mutex> lock(logMutex); recent.clear(); }

bool Debug::HasLine(const std::string& line) { return CountLine(line) > 0; }

int Debug::CountLine(const std::string& line) {
    std::lock_guard<std::mutex> lock(logMutex);
    int n = 0;
    // Counts kept lines only: one that 200 later lines have pushed out is no longer found.
    for (auto& l : recent) n += (l == line);
    return n;
}
