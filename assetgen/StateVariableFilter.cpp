/*
 * Filters one sample at a time, carrying two states between calls. Call SetCutoff before Process:
 * the initial zero coefficients give no low or band output.
 */
#include "StateVariableFilter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "SampleBuffer.h"

void StateVariableFilter::SetCutoff(float hertz, float q) {
    // Capped at 19845 Hz, because the tangent below grows without limit towards half the sample
    // rate.
    float nyquistSafe = std::min(hertz, SampleBuffer::sampleRate * 0.45f);
    float g = std::tan(std::numbers::pi_v<float> * nyquistSafe / SampleBuffer::sampleRate);
    k = 1.0f / q;
    a1 = 1.0f / (1.0f + g * (g + k));
    a2 = g * a1;
    a3 = g * a2;
}

StateVariableFilter::Output StateVariableFilter::Process(float input) {
    float v3 = input - state2;
    float v1 = a1 * state1 + a2 * v3;
    float v2 = state2 + a2 * state1 + a3 * v3;
    state1 = 2.0f * v1 - state1;
    state2 = 2.0f * v2 - state2;
    return {v2, v1, input - k * v1 - v2};
}
