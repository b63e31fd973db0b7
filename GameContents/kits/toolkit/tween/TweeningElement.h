#pragma once
#include "GameContents/kits/toolkit/tween/TransformTweenerCore.h"

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"
#include "engine/tween/Ease.h"

#include <vector>

namespace GameContents::Toolkit {

// A start value and an end value (`vector3`).
struct DoVector {
    engine::Vector3 vector3;
    engine::Vector3 start;

    template <class V>
    void Fields(V& v)
    {
        v("vector3", vector3)("start", start);
    }
};

// Two states of one transform (position, rotation as Euler degrees, scale) that it can be
// tweened to or set to. Rotations are always local; positions local when `localPos`.
struct TweeningElement {
    engine::Ref<engine::Transform> target;
    float duration = 0.3f;
    bool actPos = false;
    bool actRot = false;
    bool actScale = false;
    bool localPos = false;
    // Tweens go to the saved position shifted by `dynamicTarget`'s local position at the time
    // the tween is made.
    bool dynamicPos = false;
    engine::Ref<engine::Transform> dynamicTarget;
    engine::Ease ease = engine::Ease::OutBack;
    DoVector position;
    DoVector rotation;
    DoVector scale;

    template <class V>
    void Fields(V& v)
    {
        v("target", target)("duration", duration)("actPos", actPos)("actRot", actRot)("actScale", actScale)(
            "localPos", localPos)("dynamicPos", dynamicPos)("dynamicTarget", dynamicTarget)("ease", ease)("position", position)("rotation", rotation)("scale", scale);
    }

    void SetStart() { Tween(true, 0, nullptr); }
    void SetEnd() { Tween(false, 0, nullptr); }
    void DoStart() { Tween(true, duration, nullptr); }
    void DoEnd() { Tween(false, duration, nullptr); }
    TransformTweenerCore DoStartTweenCore(TransformTweenerCore core);
    TransformTweenerCore DoEndTweenCore(TransformTweenerCore core);
    void SaveStart() { Save(true); }
    void SaveEnd() { Save(false); }
    // Assigns a state at once, positions as local positions.
    void Set(bool start);
    void Multiply() { scale.start = scale.start * 0.8f; }

private:
    void Tween(bool start, float time, TransformTweenerCore* core);
    void Save(bool start);
};

struct TweeningArray {
    std::vector<TweeningElement> tweenings;
    template <class V>
    void Fields(V& v)
    {
        v("tweenings", tweenings);
    }
};

} // namespace GameContents::Toolkit
