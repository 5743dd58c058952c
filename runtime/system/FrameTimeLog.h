#pragma once
// FrameTimeLog: the frame times of a window or a headless run, written for the
// benchmarks when the environment asks (BLOCKPUZZLE_FRAME_LOG=FILE); off, it
// costs one test a frame.
//   FrameTimeLog::OpenFromEnvironment()   opens the file the variable names (both loops)
//   FrameTimeLog::Presented()             a frame reached the screen (the renderer, after Present)
//   FrameTimeLog::FrameEnded(frame, ms)   the frame's own work, up to the pacing wait
//   FrameTimeLog::Close()
// One line a frame: "frame N work MS ms", then " presented UNIX_NS" when it
// reached the screen, then " ended UNIX_NS" (nanoseconds since 1970, as
// `date +%s%N` counts them, so a script can time launch to the first frame
// without counting the exit).
#include <string>

class FrameTimeLog {
public:
    static void OpenFromEnvironment();
    static void Presented();
    static void FrameEnded(int frame, double workMs);
    static void Close();
};
