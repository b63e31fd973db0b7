/*
 * Holds local poses for transforms as plain data, with a flag on each part that decides whether it
 * is applied. Setting and tweening share one private method: a time of zero and no core sets the
 * state, while the full duration tweens to it. Callers that need to wait or stop pass a core
 * through and keep the one returned.
 */
#pragma once
#include "GameContents/kits/toolkit/tween/TransformTweenerCore.h"

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"

#include <optional>
#include <vector>

namespace GameContents::Toolkit {

// A vector that is applied only when `Used`.
struct ConfirmedTweenVector {
    bool Used = false;
    engine::Vector3 Vector3;

    template <class V>
    void Fields(V& v)
    {
        v("Used", Used)("Vector3", Vector3);
    }
    template <class F>
    auto Do(F&& function) const -> std::optional<decltype(function(Vector3))>
    {
        // Empty means the function was not called, so a caller can tell a skipped part from a
        // result.
        if (!Used) return std::nullopt;
        return function(Vector3);
    }
    template <class F>
    auto Do(F&& function, float value) const -> std::optional<decltype(function(Vector3, value))>
    {
        if (!Used) return std::nullopt;
        return function(Vector3, value);
    }
};

// One local state of a transform; each part applied only when used.
struct TweenTransform {
    engine::Ref<engine::Transform> target;
    float duration = 0.3f;
    engine::Ease ease = engine::Ease::OutBack;
    ConfirmedTweenVector position;
    ConfirmedTweenVector rotation;
    ConfirmedTweenVector scale;

    template <class V>
    void Fields(V& v)
    {
        v("target", target)("duration", duration)("ease", ease)("position", position)("rotation", rotation)(
            "scale", scale);
    }

    void SetStart() { Apply(0, nullptr); }
    void DoStart() { Apply(duration, nullptr); }
    TransformTweenerCore DriftCore(TransformTweenerCore core);
    // `core` is a copy, so the caller's own core keeps its old handles until it takes the returned
    // empty one.
    TransformTweenerCore KillTweenCore(TransformTweenerCore core) { return core.DoKill(); }

private:
    void Apply(float time, TransformTweenerCore* core);
};

struct TweenTransformArray {
    std::vector<TweenTransform> tweens;
    template <class V>
    void Fields(V& v)
    {
        v("tweens", tweens);
    }
};

} // namespace GameContents::Toolkit
