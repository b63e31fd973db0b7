#pragma once
#include "engine/core/Vector.h"
#include "engine/tween/Sequence.h"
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

    // The vertical recipes travel `share` of the screen height: half by default, the whole of it
    // in the race's form.
    // Slides in from above (OutBack).
    static engine::Tween StartAnimations(engine::Transform* transform, float share = 0.5f);
    // The sorting games' forms: half the screen height in whole units (integer division).
    static engine::Tween StartAnimationsHalfScreen(engine::Transform* transform);
    static engine::Tween StartDownAnimationsHalfScreen(engine::Transform* transform);
    // Slides in from below (OutBack).
    static engine::Tween StartDownAnimations(engine::Transform* transform, float share = 0.5f);
    // Slides down to that far below the origin (OutBack).
    static engine::Tween StartDownAnimationsRevers(engine::Transform* transform, float share = 0.5f);
    // Comes in from a screen to the right.
    static engine::Tween ItemAnimations(engine::Transform* transform);
    static engine::Tween MoveTransform(engine::Transform* transform, engine::Vector3 position);
    static engine::Tween ShakeTransform(engine::Transform* transform);
    // A wobble about the depth axis: to -15 degrees in `first`, to +15 in `middle`, back to 0 in
    // `last` (seconds), ending upright.
    static engine::Sequence ShakeTransform(engine::Transform* transform, float first, float middle, float last);
};

} // namespace GameContents::CatchBase
