#pragma once
#include "engine/core/Vector.h"
#include "engine/tween/Tween.h"

namespace engine {
class Transform;
}

namespace GameContents::CatchBase {

// The catch games' tween recipes; each makes one tween on the transform, starts and returns it.
struct AnimationTweenController {
    static constexpr float MoveDuration = 0.5f;
    static constexpr float Strenght = 20;
    static constexpr int Vibrato = 5;

    // Slides in from half a screen above (OutBack).
    static engine::Tween StartAnimations(engine::Transform* transform);
    // Slides in from half a screen below (OutBack).
    static engine::Tween StartDownAnimations(engine::Transform* transform);
    // Slides down to half a screen below the origin (OutBack).
    static engine::Tween StartDownAnimationsRevers(engine::Transform* transform);
    // Comes in from a screen to the right.
    static engine::Tween ItemAnimations(engine::Transform* transform);
    static engine::Tween MoveTransform(engine::Transform* transform, engine::Vector3 position);
    static engine::Tween ShakeTransform(engine::Transform* transform);
};

} // namespace GameContents::CatchBase
