#pragma once
#include "engine/tween/detail/TweenCore.h"

#include <functional>
#include <vector>

namespace engine::detail {

// Effects that move a Vector3 value (a position, scale or Euler angles) around where it was
// when they started and bring it back there (punch, shake), or carry it to an end point along
// hops (jump).
class EffectCore : public TweenCore {
public:
    std::function<Vector3()> getter;
    std::function<void(Vector3)> setter;

protected:
    bool Startup() override
    {
        if (!getter || !setter) return false;
        _start = getter();
        return Prepare();
    }
    void Apply(double ratio, int loopIndex, bool callbacks) override;
    virtual bool Prepare() { return true; }
    virtual Vector3 ValueAt(float eased, double ratio) const = 0;
    void OnKilled(bool) override
    {
        getter = nullptr;
        setter = nullptr;
    }

    Vector3 _start;
};

// Swings out along `punch` and back, `vibrato` times, fading out; ends where it started.
class PunchCore final : public EffectCore {
public:
    Vector3 punch;
    int vibrato = 10;
    float elasticity = 1; // 0: never swings back past the start; 1: swings back as far as out

    static Vector3 Offset(Vector3 punch, int vibrato, float elasticity, float t);

protected:
    Vector3 ValueAt(float eased, double ratio) const override;
};

// Jumps to random points around the start within `strength`, `vibrato` times a second, each
// point at most `randomness` degrees away from the opposite of the previous direction.
class ShakeCore final : public EffectCore {
public:
    Vector3 strength{1, 1, 1};
    int vibrato = 10;
    float randomness = 90;
    bool fadeOut = true;

protected:
    bool Prepare() override;
    Vector3 ValueAt(float eased, double ratio) const override;

private:
    std::vector<Vector3> _points; // offsets at evenly spaced times, zero at both ends
};

// Travels from the start to `end` (relative: start + end) while hopping `jumps` times with
// height `power` above the straight line (below it when negative).
class JumpCore final : public EffectCore {
public:
    Vector3 end;
    float power = 1;
    int jumps = 1;

    static float Hop(float t, int jumps);

protected:
    bool Prepare() override;
    Vector3 ValueAt(float eased, double ratio) const override;

private:
    Vector3 _target;
};

} // namespace engine::detail
