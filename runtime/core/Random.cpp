/*
 * Draws numbers from one shared engine or from a SystemRandom's own, with UniformInt giving the
 * ints for both. ClockSeed takes its seeds from the wall clock until SetDeterministicBase is
 * called, and from the base, the frame count and a counter after that.
 */
#include "runtime/core/Random.h"

#include <chrono>

#include "runtime/core/Time.h"

namespace {
bool deterministic = false;
uint64_t deterministicBase = 0;
uint64_t clockSeedCounter = 0;

// Uniform int in [lo, hi) from a 64-bit engine, without the bias of `%`.
int UniformInt(std::mt19937_64& e, int lo, int hi) {
    if (hi <= lo) return lo;
    uint64_t span = (uint64_t)((int64_t)hi - lo);
    // The largest usable multiple of span: for span 10 it ends in 610, and the few draws from
    // there up are thrown back, so each remainder is equally likely.
    uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t r;
    do { r = e(); } while (r >= limit);
    return lo + (int)(r % span);
}

uint64_t Mix(uint64_t x) {   // splitmix64 finaliser
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}
}

std::mt19937_64& Random::Shared() {
    static std::mt19937_64 engine(Mix((uint64_t)std::chrono::steady_clock::now().time_since_epoch().count()));
    return engine;
}

int Random::Range(int lo, int hi) { return UniformInt(Shared(), lo, hi); }

float Random::Range(float lo, float hi) {
    return lo + (hi - lo) * value();
}

float Random::value() {
    // The top 24 bits, as many as a float holds exactly.
    return (float)((Shared()() >> 40) / double(1ull << 24));
}

void Random::InitState(uint64_t seed) { Shared().seed(Mix(seed)); }

void Random::SetDeterministicBase(uint64_t base) {
    deterministic = true;
    deterministicBase = base;
    clockSeedCounter = 0;
}

uint64_t Random::ClockSeed() {
    // Keeps two seeds asked for in the same frame or clock tick apart.
    ++clockSeedCounter;
    if (deterministic)
        return Mix(deterministicBase ^ Mix((uint64_t)Time::frameCount() * 1000003ull + clockSeedCounter));
    auto now = (uint64_t)std::chrono::system_clock::now().time_since_epoch().count();
    return Mix(now + clockSeedCounter);
}

int SystemRandom::Next(int lo, int hi) { return UniformInt(engine, lo, hi); }
