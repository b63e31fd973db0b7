/*
 * Builds plane tweens from the engine's transform tweens, adding ease and delay in one call. A
 * flag chooses local or world space for moves and turns, and the transform form is put together
 * from the scale, turn and move forms. Colour and fade are handed on, to the engine or to the
 * toolkit.
 */
#include "GameContents/kits/game_controller_base/GlidexExtension.h"

#include "GameContents/kits/toolkit/glide/GlideExtension.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace GameContents::GameControllerKit {

void GlidexExtension::DoKill(engine::SceneObject* target)
{
    // The move, turn and scale tweens below are made on the transform, so the kill goes by it and
    // not by the scene object.
    if (target) engine::Tweens::KillTarget(target->GetTransform());
}

engine::Tween GlidexExtension::DoMove2D(engine::SceneObject* target, engine::Vector2 position, bool local, float duration,
                                        engine::Ease ease, float delay)
{
    // The z is part of the goal: a piece at depth 5 glides to depth 0.
    const engine::Vector3 end{position.x, position.y, 0};
    auto tween = local ? engine::DOLocalMove(target->GetTransform(), end, duration)
                       : engine::DOMove(target->GetTransform(), end, duration);
    return tween.SetEase(ease).SetDelay(delay);
}

engine::Tween GlidexExtension::DoRotate2D(engine::SceneObject* target, float angle, bool local, float duration,
                                          engine::Ease ease, float delay)
{
    const engine::Vector3 end{0, 0, angle};
    auto tween = local ? engine::DOLocalRotate(target->GetTransform(), end, duration)
                       : engine::DORotate(target->GetTransform(), end, duration);
    return tween.SetEase(ease).SetDelay(delay);
}

engine::Tween GlidexExtension::DoScale2D(engine::SceneObject* target, float scale, float duration, engine::Ease ease,
                                         float delay)
{
    return engine::DOScale(target->GetTransform(), scale, duration).SetEase(ease).SetDelay(delay);
}

engine::Tween GlidexExtension::DoTransform2D(engine::SceneObject* target, const engine::Transform& reference,
                                             float duration, bool localMove, bool localRotation, engine::Ease ease,
                                             float delay)
{
    // Three tweens run side by side with the same length and delay. Only the move is returned, so
    // a completion step chained by the caller belongs to the move alone.
    DoScale2D(target, reference.LocalScale().x, duration, ease, delay);
    // The angle is read in the space it is applied in: under a parent turned by 30, a reference at
    // local 15 gives 15 or 45.
    const float angle = (localRotation ? reference.LocalEulerAngles() : reference.EulerAngles()).z;
    DoRotate2D(target, angle, localRotation, duration, ease, delay);
    const auto at = localMove ? reference.LocalPosition() : reference.Position();
    return DoMove2D(target, {at.x, at.y}, localMove, duration, ease, delay);
}

engine::Tween GlidexExtension::DOColor(engine::SkeletonGraphic* target, engine::Color color, float duration)
{
    return engine::DOColor(target, color, duration);
}

engine::Tween GlidexExtension::DOColor(engine::SkeletonAnimation* target, engine::Color color, float duration)
{
    return Toolkit::GlideExtension::DOColor(target, color, duration);
}

engine::Tween GlidexExtension::DOFade(engine::SkeletonAnimation* target, float alpha, float duration)
{
    return Toolkit::GlideExtension::DOFade(target, alpha, duration);
}

} // namespace GameContents::GameControllerKit
