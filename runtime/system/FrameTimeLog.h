#pragma once
// FrameTimeLog: the window's frame times, written for the benchmarks when the
// environment asks (BLOCKPUZZLE_FRAME_LOG=FILE); off, it costs one test a frame.
//   FrameTimeLog::OpenFromEnvironment()   opens the file the variable names (the desktop loop)
//   FrameTimeLog::Presented()             a frame reached the screen (the renderer, after Present)
//   FrameTimeLog::FrameEnded(frame, ms)   the frame's own work, up to the pacing wait
//   FrameTimeLog::Close()
// One line a frame: "frame N work MS ms", followed by " presented UNIX_NS" when
// it reached the screen (nanoseconds since 1970, as `date +%s%N` counts them,
// so a script can time launch to first frame without counting the exit).
#include <string>

class FrameTimeLog {
public:
    static void OpenFromEnvironment();
    static void Presented();
    static void FrameEnded(int frame, double workMs);
    static void Close();
};
