/*
 * Builds ready-made slides, shakes, scalings and jumps for a transform, keeping nothing between
 * calls. The slide-ins take the place held at the call as their end, move the transform away at
 * once and tween it back. The remaining moves start from the present place and go to a given
 * target.
 */
#include "GameContents/kits/catch_base/AnimationTweenController.h"

#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/tween/TransformTweens.h"

namespace GameContents::CatchBase {

namespace {
// Read on each call, so a changed screen size counts from the next tween on.
float H() { return float(engine::Screen::Height()); }
float W() { return float(engine::Screen::Width()); }

// The end height is read before the transform is moved, so the transform should be at rest: a call
// in mid-slide would take the passing height as the end.
engine::Tween LocalYFrom(engine::Transform* transform, float from)
{
    const float to = transform->LocalPosition().y;
    auto p = transform->LocalPosition();
    p.y = from;
    transform->SetLocalPosition(p);
    return engine::DOLocalMoveY(transform, to, AnimationTweenController::MoveDuration).SetEase(engine::Ease::OutBack);
}
} // namespace

// On a screen 1080 high, with y 100 and share 0.5, the slide starts at 100 + 540 = 640 and ends at
// 100.
engine::Tween AnimationTweenController::StartAnimations(engine::Transform* transform, float share)
{
    return LocalYFrom(transform, transform->LocalPosition().y + H() * share);
}

engine::Tween AnimationTweenController::StartDownAnimations(engine::Transform* transform, float share)
{
    return LocalYFrom(transform, transform->LocalPosition().y - H() * share);
}

engine::Tween AnimationTweenController::StartAnimationsHalfScreen(engine::Transform* transform)
{
    // Dividing before the cast drops the half unit: a height of 1081 gives 540, not 540.5.
    return LocalYFrom(transform, transform->LocalPosition().y + float(engine::Screen::Height() / 2));
}

engine::Tween AnimationTweenController::StartDownAnimationsHalfScreen(engine::Transform* transform)
{
    return LocalYFrom(transform, transform->LocalPosition().y - float(engine::Screen::Height() / 2));
}

engine::Tween AnimationTweenController::StartDownAnimationsRevers(engine::Transform* transform, float share)
{
    // The target is absolute, not counted from the present height: at 1080 and share 0.5 it ends
    // at local y -540 from wherever it stood.
    return engine::DOLocalMoveY(transform, -H() * share, MoveDuration).SetEase(engine::Ease::OutBack);
}

engine::Tween AnimationTweenController::ItemAnimations(engine::Transform* transform)
{
    // Works on world x, where the vertical slides use local y, and sets no ease of its own.
    const float to = transform->Position().x;
    auto p = transform->Position();
    p.x = to + W();
    transform->SetPosition(p);
    return engine::DOMoveX(transform, to, MoveDuration);
}

engine::Tween AnimationTweenController::MoveTransform(engine::Transform* transform, engine::Vector3 position)
{
    return engine::DOLocalMove(transform, position, MoveDuration);
}

engine::Tween AnimationTweenController::ShakeTransform(engine::Transform* transform)
{
    return engine::DOShakeRotation(transform, 1.0f, {0, 0, Strenght}, Vibrato, 1, true);
}

engine::Sequence AnimationTweenController::ShakeTransform(engine::Transform* transform, float first, float middle, float last)
{
    // Appended steps run one after the other, so 0.1, 0.2 and 0.1 make a wobble of 0.4 seconds.
    auto sequence = engine::Sequence::Create();
    sequence.Append(engine::DOLocalRotate(transform, {0, 0, -15}, first));
    sequence.Append(engine::DOLocalRotate(transform, {0, 0, 15}, middle));
    sequence.Append(engine::DOLocalRotate(transform, {0, 0, 0}, last));
    return sequence;
}

} // namespace GameContents::CatchBase

namespace GameContents::CatchBase {

engine::Tween AnimationTweenController::ScaleTransform(engine::Transform* transform, float duration)
{
    // Ends at scale 1 on each axis, whatever the scale was before the call.
    transform->SetLocalScale({0, 0, 0});
    return engine::DOScale(transform, 1.0f, duration).SetEase(engine::Ease::OutBack);
}

engine::Tween AnimationTweenController::ScaleTransformReverse(engine::Transform* transform, float duration)
{
    return engine::DOScale(transform, 0.0f, duration).SetEase(engine::Ease::InBack);
}

engine::Tween AnimationTweenController::LocalJumpMoveTransform(engine::Transform* transform, engine::Vector3 position,
                                                               float duration)
{
    return engine::DOLocalJump(transform, position, 100, 1, duration);
}

engine::Tween AnimationTweenController::JumpMoveTransform(engine::Transform* transform, engine::Vector3 position,
                                                          float duration, std::function<void(bool)> block)
{
    // Input is blocked before the jump is made, and the release hangs on the completion, which
    // holds its own copy of `block` because the argument is gone by then. A `duration` of 0.4
    // gives a jump of 0.6 seconds.
    if (block) block(true);
    auto tween = engine::DOJump(transform, position, 65, 1, duration * 1.5f);
    if (block) tween.OnComplete([block] { block(false); });
    return tween;
}

} // namespace GameContents::CatchBase
