#pragma once
#include "engine/core/Vector.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class Transform;
} // namespace engine

namespace GameContents::DragPlaceKit {

// The kit's tweens; each is playing when it is returned.
namespace DriftExtension {
engine::Tween DOGroupAlpha(engine::CanvasGroup* group, float endValue, float duration);
// To 1.1 times the current size, then to `newSize`, `duration` each.
engine::Sequence DOToSizeOnTouch(engine::RectTransform* rect, engine::Vector2 newSize, float duration);
// To the absolute uniform scale `toScale`, then back to the scale at the call, `duration` each.
engine::Sequence DOBounceScaleOnTouch(engine::Transform* rect, float toScale, float duration);
// The wrong-place wobble: +`angle` degrees, -2 `angle`, then no rotation, a third of `duration`
// each. The number games wobble by 5 degrees, the picture games by 20.
engine::Sequence DOAnimateWrongPlace(engine::Transform* transform, float duration, float angle = 5);
} // namespace DriftExtension

} // namespace GameContents::DragPlaceKit
