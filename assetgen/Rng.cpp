/*
 * Advances one shared state per draw and scales its top 24 bits, so Uniform never rounds up to 1.
 */
#include "Rng.h"

uint32_t Rng::Next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

float Rng::Uniform() { return static_cast<float>(Next() >> 8) / 16777216.0f; }

float Rng::Range(float lo, float hi) { return lo + (hi - lo) * Uniform(); }

float Rng::Signed() { return Uniform() * 2.0f - 1.0f; }
