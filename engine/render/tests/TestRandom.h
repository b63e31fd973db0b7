#pragma once
// The repeatable pseudo-random numbers the render tests draw their cases from.
#include <cstdint>

namespace engine::test_random {

// 0 .. n - 1 from a linear congruential sequence started at `seed`.
struct Ints {
    uint32_t seed;
    int operator()(int n)
    {
        seed = seed * 1664525u + 1013904223u;
        return int((seed >> 8) % uint32_t(n));
    }
};

} // namespace engine::test_random
