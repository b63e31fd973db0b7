/*
 * Computes the positions of punch, shake and jump effects. At startup the base class reads the
 * start value and Prepare derives what the effect needs from it; after that, Apply turns each
 * ratio into a value and hands it to the setter. Values depend only on the ratio and the prepared
 * data, so an effect can be moved to any point in any order.
 */
#include "engine/tween/detail/EffectCores.h"

#include "engine/core/Maths.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {

void EffectCore::Apply(double ratio, int, bool)
{
    // The end is exact: effects come to rest at their end value, not near it.
    Vector3 v = ratio >= 1.0 ? ValueAt(1.0f, 1.0) : ValueAt(Eased(ratio), ratio);
    if (snapping) v = {std::round(v.x), std::round(v.y), std::round(v.z)};
    setter(v);
}

Vector3 PunchCore::Offset(Vector3 punch, int vibrato, float elasticity, float t)
{
    if (t <= 0 || t >= 1) return {};
    // Half-waves: one out-and-back for a vibrato of 1 (or 0), then a back swing and another
    // swing out for each further vibration.
    const int halfWaves = std::max(1, 2 * vibrato - 1);
    // The number of half-waves is odd, and the sine is zero at both ends. Negative half-waves are
    // the back swings, which elasticity scales down or removes.
    float wave = std::sin(Maths::PI * float(halfWaves) * t);
    if (wave < 0) wave *= std::clamp(elasticity, 0.0f, 1.0f);
    // Full strength up to the first peak, then fading out to rest at the end.
    const float firstPeak = 0.5f / float(halfWaves);
    // For a vibrato of 2 there are 3 half-waves and the first peak is at 1/6. At t = 0.5 the wave
    // is -1 and the envelope 0.5 / (5/6) = 0.6, so full elasticity gives -0.6 of the punch.
    const float envelope = std::min(1.0f, (1 - t) / (1 - firstPeak));
    return punch * (wave * envelope);
}

Vector3 PunchCore::ValueAt(float eased, double ratio) const
{
    if (ratio >= 1.0) return _start;
    return _start + Offset(punch, vibrato, elasticity, eased);
}

bool ShakeCore::Prepare()
{
    // A vibrato of 10 over 0.5 seconds gives 5 steps and 6 points. At least 2 steps are used, so
    // there is always a point between the two resting ends.
    const int count = std::max(2, int(std::lround(double(vibrato) * std::max(duration, 0.0))));
    _points.assign(size_t(count) + 1, Vector3());
    const bool flat = strength.z == 0; // shakes in the x-y plane stay in it
    Vector3 dir;
    if (flat) {
        Vector2 d = Random::InsideUnitCircle().Normalized();
        dir = d.SqrMagnitude() > 0 ? Vector3(d.x, d.y, 0) : Vector3(1, 0, 0);
    } else {
        dir = Random::OnUnitSphere();
    }
    const float spread = std::clamp(randomness, 0.0f, 180.0f);
    for (int i = 1; i < count; ++i) {
        if (i > 1) {
            float angle = Random::Range(-spread, spread);
            Vector3 axis = flat ? Vector3::Forward() : Random::OnUnitSphere();
            // Reverses the last direction, then turns it by up to the spread; a spread of 0 swings
            // back and forth on one line. Flat shakes turn about z, which keeps them in the plane.
            dir = Quaternion::AngleAxis(angle, axis) * (-dir);
            if (dir.SqrMagnitude() < 1e-8f) dir = Vector3(1, 0, 0);
            dir = dir.Normalized();
        }
        // With 5 steps the inner points fade by 0.8, 0.6, 0.4 and 0.2.
        float fade = fadeOut ? 1.0f - float(i) / float(count) : 1.0f;
        _points[size_t(i)] = Vector3::Scale(dir, strength) * fade;
    }
    return true;
}

Vector3 ShakeCore::ValueAt(float eased, double ratio) const
{
    if (ratio >= 1.0 || _points.size() < 2) return _start;
    float t = std::clamp(eased, 0.0f, 1.0f);
    float scaled = t * float(_points.size() - 1);
    // Keeps k + 1 inside the array when the ease reaches 1 early: with 6 points, t = 1 gives k = 4
    // and u = 1.
    size_t k = std::min(size_t(scaled), _points.size() - 2);
    float u = scaled - float(k);
    return _start + Vector3::LerpUnclamped(_points[k], _points[k + 1], u);
}

float JumpCore::Hop(float t, int jumps)
{
    jumps = std::max(1, jumps);
    float x = std::clamp(t, 0.0f, 1.0f) * float(jumps);
    float f = x - std::floor(x);
    if (x >= float(jumps)) f = 0;
    // A parabola over each hop, 0 on the ground and 1 at the top. For 2 jumps, t = 0.25 is the
    // first top and t = 0.5 the landing between them.
    return 4 * f * (1 - f);
}

bool JumpCore::Prepare()
{
    _target = relative ? _start + end : end;
    // Until here a speed-based duration holds the speed: a distance of 10 at speed 5 becomes 2
    // seconds. A speed of 0 or less gives a duration of 0.
    if (speedBased) duration = duration > 0 ? Vector3::Distance(_start, _target) / duration : 0;
    return true;
}

Vector3 JumpCore::ValueAt(float eased, double ratio) const
{
    if (ratio >= 1.0) return _target;
    // Unclamped, so an overshooting ease carries the value past the target. Hop clamps its own
    // input and adds no height there.
    Vector3 p = Vector3::LerpUnclamped(_start, _target, eased);
    p.y += power * Hop(eased, jumps);
    return p;
}

} // namespace engine::detail
