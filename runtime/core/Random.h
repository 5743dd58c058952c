#pragma once
// Randomness.
//   Random::Range(min, max)        shared generator; ints exclude max, floats include it
//   Random::value()                float in [0, 1]
//   Random::InitState(seed)        reseeds the shared generator
//   SystemRandom()                 a generator seeded from the clock
//   SystemRandom::Next(min, max)   int in [min, max)
//
// Headless runs make every seed derive from --seed: the shared generator is
// seeded with it, and "clock" seeds come from the simulated clock mixed with a
// counter, so a run with the same seed and script repeats exactly.
#include <cstdint>
#include <random>

class Random {
public:
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    static float value();
    static void InitState(uint64_t seed);

    // The seed a clock-seeded generator gets now.
    static uint64_t ClockSeed();
    // Headless: clock seeds derive from this base instead of the wall clock.
    static void SetDeterministicBase(uint64_t base);

private:
    static std::mt19937_64& Shared();
};

class SystemRandom {
public:
    SystemRandom() : engine(Random::ClockSeed()) {}
    explicit SystemRandom(uint64_t seed) : engine(seed) {}
    int Next(int minInclusive, int maxExclusive);
    int Next(int maxExclusive) { return Next(0, maxExclusive); }

private:
    std::mt19937_64 engine;
};
