/*
 * Advances the scaled and real clocks once per frame, applying the time scale in force as the
 * frame begins.
 */
#include "runtime/core/Time.h"

void Time::BeginFrame(double unscaledSeconds) {
    frame += 1;
    unscaledDelta = unscaledSeconds;
    delta = unscaledSeconds * scale;
    unscaledNow += unscaledDelta;
    scaledNow += delta;
}

void Time::Reset() {
    delta = unscaledDelta = scaledNow = unscaledNow = 0;
    scale = 1;
    frame = 0;
    phase = 0;
}
