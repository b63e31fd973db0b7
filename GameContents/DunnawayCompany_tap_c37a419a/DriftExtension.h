#pragma once
#include "engine/core/Vector.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class Transform;
} // namespace engine

namespace GameContents::DunnawayCompany_tap_c37a419a {

// Tween helpers of the colour game; each starts at once and returns its tween.
struct DriftExtension {
    // Three world-rotation steps of duration ÷ 3 each: +20° about the object's z axis, −40°, and
    // back to where it started.
    static engine::Sequence DOAnimateWrongPlace(engine::Transform* transform, float duration);
    static engine::Tween DOGroupAlpha(engine::CanvasGroup* group, float endValue, float duration);
    // To 1.1 times the current size, then to (newSize.x, newSize.y), each over `duration`.
    static engine::Sequence DOToSizeOnTouch(engine::RectTransform* rect, engine::Vector3 newSize, float duration);
    // To the current scale times `factor` and back, each over `duration`.
    static engine::Sequence DOBounceScaleOnTouch(engine::RectTransform* rect, float factor, float duration);
};

} // namespace GameContents::DunnawayCompany_tap_c37a419a
