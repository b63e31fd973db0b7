/*
 * Draws numbers, points and directions from one generator shared by the whole program. The shapes
 * are built on Value and the float Range, so an extra draw anywhere shifts every result after it,
 * even under a fixed seed.
 */
#include "engine/core/Random.h"

#include "engine/core/Maths.h"

#include <random>

namespace engine {
namespace {
std::mt19937& Gen()
{
    static std::mt19937 gen{std::random_device{}()};
    return gen;
}
} // namespace

void Random::InitState(uint32_t seed) { Gen().seed(seed); }

int Random::Range(int minInclusive, int maxExclusive)
{
    if (maxExclusive <= minInclusive) return minInclusive;
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(Gen());
}

float Random::Range(float minInclusive, float maxInclusive)
{
    if (maxInclusive < minInclusive) std::swap(minInclusive, maxInclusive);
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

float Random::Value()
{
    // Both ends reachable: a 24-bit draw scaled onto [0, 1].
    return float(Gen()() & 0xFFFFFF) / float(0xFFFFFF);
}

Vector2 Random::InsideUnitCircle()
{
    float angle = Value() * 2 * Maths::PI;
    // Area grows with the square of the radius, so the root stops points crowding the centre: a
    // draw of 0.25 gives radius 0.5, which encloses a quarter of the disc.
    float r = std::sqrt(Value());
    return {std::cos(angle) * r, std::sin(angle) * r};
}

Vector3 Random::OnUnitSphere()
{
    // Bands of equal height on a sphere have equal area, so a uniform z covers it evenly.
    float z = Range(-1.0f, 1.0f);
    float angle = Value() * 2 * Maths::PI;
    float r = std::sqrt(1 - z * z);
    return {r * std::cos(angle), r * std::sin(angle), z};
}

Vector3 Random::InsideUnitSphere() { return OnUnitSphere() * std::cbrt(Value()); }

} // namespace engine
