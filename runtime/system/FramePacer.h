#pragma once
// FramePacer: keeps the desktop loop at the target frame rate.
//   Begin()  -> seconds since the last frame (capped, so a stall is not a leap)
//   Wait()   sleeps until the next frame is due
#include <chrono>

class FramePacer {
public:
    explicit FramePacer(int fps) : period(1.0 / (fps > 0 ? fps : 60)) {}
    double Begin();
    void Wait();
    void SetRate(int fps) { period = 1.0 / (fps > 0 ? fps : 60); }

private:
    using Clock = std::chrono::steady_clock;
    double period;
    Clock::time_point last = Clock::now();
    Clock::time_point due = Clock::now();
};
