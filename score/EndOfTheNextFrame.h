#pragma once
// EndOfTheNextFrame(): the score labels' "wait until the end of the frame"
// between two rounds of counting, as a nested step.
//
// A label's round ends either at the end of a frame (it was already waiting
// there) or right after a timed wait, which resumes before the frame's end.
// Waiting for the next frame first makes both kinds of round last at least
// one whole frame: a step up then takes its delay plus a frame, as the labels
// are tuned for, and an idle label still looks at the score once per frame,
// at the frame's end.
#include "runtime/core/Routine.h"

inline Routine EndOfTheNextFrame() {
    co_await NextFrame();
    co_await EndOfFrame();
}
