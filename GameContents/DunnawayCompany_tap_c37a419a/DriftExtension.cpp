/*
 * Builds short feedback tweens for scene objects and UI. The sequence helpers read the current
 * rotation, size or scale once, at the call, and derive their steps from it; given null they
 * return an empty sequence. The alpha helper returns a working tween even without a group.
 */
#include "GameContents/DunnawayCompany_tap_c37a419a/DriftExtension.h"

#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

#include <memory>

namespace GameContents::DunnawayCompany_tap_c37a419a {

engine::Sequence DriftExtension::DOAnimateWrongPlace(engine::Transform* transform, float duration)
{
    auto sequence = engine::Sequence::Create();
    if (!transform) return sequence;
    // Every step is measured from this rotation, not from the step before. The second step
    // therefore swings 60°, from +20° to -40°, in the same time as the first one's 20°.
    const auto start = transform->Rotation();
    const float step = duration / 3;
    sequence.Append(engine::DORotateQuaternion(transform, start * engine::Quaternion::Euler(0, 0, 20), step))
        .Append(engine::DORotateQuaternion(transform, start * engine::Quaternion::Euler(0, 0, -40), step))
        .Append(engine::DORotateQuaternion(transform, start, step));
    return sequence;
}

engine::Tween DriftExtension::DOGroupAlpha(engine::CanvasGroup* group, float endValue, float duration)
{
    // Getter and setter share this value, so the tween follows its own number and never rereads
    // the group's alpha. The weak handling through `target` lets it run on harmlessly if the group
    // is destroyed meanwhile.
    auto value = std::make_shared<float>(group ? group->Alpha() : 0.0f);
    engine::Ref<engine::CanvasGroup> target(group);
    return engine::Tweens::To([value] { return *value; },
                              [value, target](float v) {
                                  *value = v;
                                  if (auto* g = target.Get()) g->SetAlpha(v);
                              },
                              endValue, duration);
}

engine::Sequence DriftExtension::DOToSizeOnTouch(engine::RectTransform* rect, engine::Vector3 newSize, float duration)
{
    auto sequence = engine::Sequence::Create();
    if (!rect) return sequence;
    // A 100 by 50 rect grows to 110 by 55 before going to newSize, whose z is ignored.
    const auto size = rect->SizeDelta();
    sequence.Append(engine::DOSizeDelta(rect, size * 1.1f, duration)).Append(engine::DOSizeDelta(rect, {newSize.x, newSize.y}, duration));
    return sequence;
}

engine::Sequence DriftExtension::DOBounceScaleOnTouch(engine::RectTransform* rect, float factor, float duration)
{
    auto sequence = engine::Sequence::Create();
    if (!rect) return sequence;
    // Remembered so the second step ends exactly here, whatever the factor.
    const auto scale = rect->LocalScale();
    sequence.Append(engine::DOScale(rect, scale * factor, duration)).Append(engine::DOScale(rect, scale, duration));
    return sequence;
}

} // namespace GameContents::DunnawayCompany_tap_c37a419a
