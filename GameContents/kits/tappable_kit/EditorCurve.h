#pragma once
#include "engine/anim/AnimationCurve.h"

#include <vector>

namespace GameContents::TappableKit {

// One key of an editor-set curve.
struct CurveKey {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;

    template <class V>
    void Fields(V& v)
    {
        v("time", time)("value", value)("inTangent", inTangent)("outTangent", outTangent);
    }
};

// An animation curve set in a scene as a record of keys ({"keys": [{"time": 0, "value": 0}, ...]}),
// evaluated as the engine's curve.
struct EditorCurve {
    std::vector<CurveKey> keys;

    EditorCurve() = default;
    EditorCurve(std::initializer_list<engine::Keyframe> frames)
    {
        for (const auto& k : frames) keys.push_back({k.time, k.value, k.inTangent, k.outTangent});
    }

    template <class V>
    void Fields(V& v)
    {
        v("keys", keys);
    }

    float Evaluate(float time) const { return Curve().Evaluate(time); }
    // The time of the last key (0 without keys).
    float EndTime() const { return Curve().EndTime(); }

private:
    engine::AnimationCurve Curve() const
    {
        std::vector<engine::Keyframe> frames;
        for (const auto& k : keys) frames.emplace_back(k.time, k.value, k.inTangent, k.outTangent);
        return engine::AnimationCurve(std::move(frames));
    }
};

} // namespace GameContents::TappableKit
