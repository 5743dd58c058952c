#include "runtime/system/FramePacer.h"

#include <algorithm>
#include <thread>

namespace {
constexpr double kLongestFrame = 0.1;   // a stalled frame counts as 0.1 s, as phones do
}

double FramePacer::Begin() {
    auto now = Clock::now();
    double dt = std::chrono::duration<double>(now - last).count();
    last = now;
    return std::clamp(dt, 0.0, kLongestFrame);
}

void FramePacer::Wait(bool steady) {
    due += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(period));
    auto now = Clock::now();
    if (due < now - std::chrono::milliseconds(100)) due = now;   // far behind: do not sprint to catch up
    if (!steady) {
        std::this_thread::sleep_until(due);
        return;
    }
    // Sleep most of the way, then spin the last fraction for a steady beat.
    auto spinFrom = due - std::chrono::microseconds(1500);
    if (now < spinFrom) std::this_thread::sleep_until(spinFrom);
    while (Clock::now() < due) std::this_thread::yield();
}
