/*
 * Builds the kit's fades, size and scale bounces and wrong-place wobble out of engine tweens. The
 * sequence helpers read the object's state once, at the call, and append their steps one after
 * another; a null object gives back an empty sequence.
 */
#include "GameContents/kits/drag_place_kit/DriftExtension.h"

#include "engine/core/Ref.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace GameContents::DragPlaceKit::DriftExtension {

engine::Tween DOGroupAlpha(engine::CanvasGroup* group, float endValue, float duration)
{
    engine::Ref<engine::CanvasGroup> target = group;
    // With no group the tween runs from `endValue` to `endValue`: it changes nothing but still
    // lasts `duration`.
    const float from = group ? group->Alpha() : endValue;
    return engine::Tweens::Float(from, endValue, duration, [target](float value) {
        if (target) target->SetAlpha(value);
    });
}

engine::Sequence DOToSizeOnTouch(engine::RectTransform* rect, engine::Vector2 newSize, float duration)
{
    auto sequence = engine::Tweens::Sequence();
    if (!rect) return sequence;
    sequence.Append(engine::DOSizeDelta(rect, rect->SizeDelta() * 1.1f, duration));
    sequence.Append(engine::DOSizeDelta(rect, newSize, duration));
    return sequence;
}

engine::Sequence DOBounceScaleOnTouch(engine::Transform* rect, float toScale, float duration, Turn form)
{
    auto sequence = engine::Tweens::Sequence();
    if (!rect) return sequence;
    const auto before = rect->LocalScale();
    // At a scale of 0.5 with `toScale` 1.2, Relative peaks at 0.6 and Absolute at 1.2; both return
    // to 0.5.
    const auto peak = form == Turn::Relative ? before * toScale : engine::Vector3{toScale, toScale, toScale};
    sequence.Append(engine::DOScale(rect, peak, duration));
    sequence.Append(engine::DOScale(rect, before, duration));
    return sequence;
}

engine::Sequence DOAnimateWrongPlace(engine::Transform* transform, float duration, float angle, Turn turn)
{
    auto sequence = engine::Tweens::Sequence();
    if (!transform) return sequence;
    const float step = duration / 3;
    // World rotations: a piece inside a turned parent still ends upright on screen.
    const float from = turn == Turn::Relative ? transform->EulerAngles().z : 0.0f;
    // The targets are angles, not increments: with `angle` 20 and `from` 90 the piece turns to
    // 110, then 50, then 90. A `duration` of 0.3 gives each turn 0.1.
    sequence.Append(engine::DORotate(transform, {0, 0, from + angle}, step));
    sequence.Append(engine::DORotate(transform, {0, 0, from - 2 * angle}, step));
    sequence.Append(engine::DORotate(transform, {0, 0, from}, step));
    return sequence;
}

} // namespace GameContents::DragPlaceKit::DriftExtension
