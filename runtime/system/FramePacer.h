#pragma once
// FramePacer: keeps the desktop loop at the target frame rate.
//   Begin()  -> seconds since the last frame (capped, so a stall is not a leap)
//   Wait(steady)   sleeps until the next frame is due; steady spins the last
//            fraction of a millisecond for an even beat of drawn frames, which
//            a frame that drew nothing does not need
#include <chrono>

class FramePacer {
public:
    explicit FramePacer(int fps) : period(1.0 / (fps > 0 ? fps : 60)) {}
    double Begin();
    void Wait(bool steady = true);
    void SetRate(int fps) { period = 1.0 / (fps > 0 ? fps : 60); }

private:
    using Clock = std::chrono::steady_clock;
    double period;
    Clock::time_point last = Clock::now();
    Clock::time_point due = Clock::now();
};
