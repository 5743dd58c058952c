#pragma once
// Rng: a small seeded generator (xorshift32) for the scattered decorations
// and the noise in the sounds. It is ours rather than the standard library's
// distributions so that the generated files are identical on every machine.
//
//   Seeding:  Rng(seed)
//   Drawing:  Next() -> 32 bits, Uniform() -> [0, 1), Range(lo, hi), Signed() -> [-1, 1)
#include <cstdint>

class Rng {
public:
    explicit Rng(uint32_t seed) : state(seed != 0 ? seed : 0x9E3779B9u) {}

    uint32_t Next();
    float Uniform();
    float Range(float lo, float hi);
    float Signed();

private:
    uint32_t state;
};
