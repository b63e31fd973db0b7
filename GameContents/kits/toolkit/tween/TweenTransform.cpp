/*
 * Starts eased tweens that bring a transform to one stored local state, with an optional core
 * collecting their handles.
 */
#include "GameContents/kits/toolkit/tween/TweenTransform.h"

#include "GameContents/kits/toolkit/tween/TweenAwaiter.h"

#include "engine/tween/TransformTweens.h"

namespace GameContents::Toolkit {

void TweenTransform::Apply(float time, TransformTweenerCore* core)
{
    engine::Transform* t = target.Get();
    if (!t) return;
    engine::Tween none;
    auto p = position.Do([&](engine::Vector3 v) -> engine::Tween { return engine::DOLocalMove(t, v, time).SetEase(ease); });
    auto r = rotation.Do(
        [&](engine::Vector3 v) -> engine::Tween { return engine::DOLocalRotate(t, v, time, engine::RotateMode::Fast).SetEase(ease); });
    auto s = scale.Do([&](engine::Vector3 v) -> engine::Tween { return engine::DOScale(t, v, time).SetEase(ease); });
    if (core) {
        // An unused part replaces the handle the core came in with by a default one.
        core->position = p.value_or(none);
        core->rotation = r.value_or(none);
        core->scale = s.value_or(none);
    }
}

TransformTweenerCore TweenTransform::DriftCore(TransformTweenerCore core)
{
    Apply(duration, &core);
    // Made even when the target is missing and nothing moves, so a waiting caller still gets its
    // end.
    core.awaiter = RealtimeAwaiter(duration);
    return core;
}

} // namespace GameContents::Toolkit
