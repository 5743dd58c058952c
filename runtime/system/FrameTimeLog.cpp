/*
 * Writes one text line per frame to a file kept in a single static State, and every call but
 * OpenFromEnvironment does nothing while no file is open. Presented only stamps the time;
 * FrameEnded writes the line and clears the stamp, so Presented has to come before FrameEnded
 * within a frame.
 */
#include "runtime/system/FrameTimeLog.h"

#include <chrono>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "runtime/core/Log.h"

namespace {
struct State {
    std::FILE* file = nullptr;
    int64_t presentedAt = 0;   // this frame's present, 0 when it drew nothing
};

State& S() {
    static State s;
    return s;
}
}  // namespace

void FrameTimeLog::OpenFromEnvironment() {
    const char* path = std::getenv("BLOCKPUZZLE_FRAME_LOG");
    // An open file is kept, so a second call cannot truncate the log through mode "w".
    if (!path || !*path || S().file) return;
    S().file = std::fopen(path, "w");
    if (!S().file) Debug::LogError(std::string("frame log: cannot write ") + path);
}

namespace {
int64_t UnixNanoseconds() {
    auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
}
}  // namespace

void FrameTimeLog::Presented() {
    if (S().file) S().presentedAt = UnixNanoseconds();
}

void FrameTimeLog::FrameEnded(int frame, double workMs) {
    if (!S().file) return;
    std::fprintf(S().file, "frame %d work %.3f ms", frame, workMs);
    if (S().presentedAt) std::fprintf(S().file, " presented %" PRId64, S().presentedAt);
    std::fprintf(S().file, " ended %" PRId64 "\n", UnixNanoseconds());
    std::fflush(S().file);   // a window closed by force keeps its lines
    // Without this, a frame that drew nothing would repeat the previous frame's present time.
    S().presentedAt = 0;
}

void FrameTimeLog::Close() {
    if (S().file) std::fclose(S().file);
    S() = State{};
}
