#pragma once
#include "engine/core/Vector.h"

#include <cstdint>

namespace engine {

// The engine's global random source. Seed it for repeatable tests.
class Random {
public:
    static void InitState(uint32_t seed);
    // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // A float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    static float Value(); // [0, 1]
    static Vector2 InsideUnitCircle();
    static Vector3 InsideUnitSphere();
    static Vector3 OnUnitSphere();
};

} // namespace engine
