#pragma once
#include "engine/core/Vector.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

#include <functional>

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

    // Grows from nothing to its full size over `duration` (OutBack); shrinks to nothing the same way (InBack).
    static engine::Tween ScaleTransform(engine::Transform* transform, float duration = 0.3f);
    static engine::Tween ScaleTransformReverse(engine::Transform* transform, float duration = 0.3f);
    // One jump of height 100 to a local point, over `duration`.
    static engine::Tween LocalJumpMoveTransform(engine::Transform* transform, engine::Vector3 position, float duration);
    // One jump of height 65 to a world point, over 1.5 x `duration`. With `block`, input is
    // blocked (block(true)) as it starts and released (block(false)) by its own completion, unless
    // the caller sets another completion in its place.
    static engine::Tween JumpMoveTransform(engine::Transform* transform, engine::Vector3 position, float duration,
                                           std::function<void(bool)> block = {});
};

} // namespace GameContents::CatchBase
