/*
 * Moves a transform to one of its two stored states, start or end, by tween or by direct
 * assignment, and records its current pose as either state. Only parts whose flag is on are moved,
 * while saving takes all three. The variants that return a core also start a real-time awaiter,
 * which runs even if the target is missing.
 */
#include "GameContents/kits/toolkit/tween/TweeningElement.h"

#include "GameContents/kits/toolkit/tween/TweenAwaiter.h"

#include "engine/core/Quaternion.h"
#include "engine/tween/TransformTweens.h"

namespace GameContents::Toolkit {

void TweeningElement::Tween(bool start, float time, TransformTweenerCore* core)
{
    engine::Transform* t = target.Get();
    if (!t) return;
    engine::Vector3 p = start ? position.start : position.vector3;
    // Shifts start and end alike: a saved (1, 0, 0) with the dynamic target at local (0, 2, 0)
    // gives (1, 2, 0).
    if (dynamicPos && dynamicTarget) p = p + dynamicTarget->LocalPosition();
    const engine::Vector3 r = start ? rotation.start : rotation.vector3;
    const engine::Vector3 s = start ? scale.start : scale.vector3;
    if (actPos) {
        auto tween = localPos ? engine::DOLocalMove(t, p, time) : engine::DOMove(t, p, time);
        tween.SetEase(ease);
        // A part that is off leaves the core's earlier handle in place, so a core passed on from
        // another call keeps it.
        if (core) core->position = tween;
    }
    if (actRot) {
        auto tween = engine::DOLocalRotate(t, r, time, engine::RotateMode::Fast);
        tween.SetEase(ease);
        if (core) core->rotation = tween;
    }
    if (actScale) {
        auto tween = engine::DOScale(t, s, time);
        tween.SetEase(ease);
        if (core) core->scale = tween;
    }
}

TransformTweenerCore TweeningElement::DoStartTweenCore(TransformTweenerCore core)
{
    Tween(true, duration, &core);
    core.awaiter = RealtimeAwaiter(duration);
    return core;
}

TransformTweenerCore TweeningElement::DoEndTweenCore(TransformTweenerCore core)
{
    Tween(false, duration, &core);
    core.awaiter = RealtimeAwaiter(duration);
    return core;
}

void TweeningElement::Save(bool start)
{
    engine::Transform* t = target.Get();
    if (!t) return;
    (start ? position.start : position.vector3) = localPos ? t->LocalPosition() : t->Position();
    // Euler angles come normalised into [0, 360).
    (start ? rotation.start : rotation.vector3) = t->Rotation().EulerAngles();
    (start ? scale.start : scale.vector3) = t->LocalScale();
}

void TweeningElement::Set(bool start)
{
    engine::Transform* t = target.Get();
    if (!t) return;
    if (actPos) t->SetLocalPosition(start ? position.start : position.vector3);
    if (actRot) t->SetLocalRotation(engine::Quaternion::Euler(start ? rotation.start : rotation.vector3));
    if (actScale) t->SetLocalScale(start ? scale.start : scale.vector3);
}

} // namespace GameContents::Toolkit
