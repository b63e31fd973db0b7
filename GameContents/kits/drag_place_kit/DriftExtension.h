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
// How a helper's targets are taken: as they stand, or from the state the object has when the
// helper starts (a wobble then ends where the object was turned, a bounce times its scale).
enum class Turn { Absolute, Relative };

engine::Tween DOGroupAlpha(engine::CanvasGroup* group, float endValue, float duration);
// To 1.1 times the current size, then to `newSize`, `duration` each.
engine::Sequence DOToSizeOnTouch(engine::RectTransform* rect, engine::Vector2 newSize, float duration);
// To the uniform scale `toScale` (the placing games), or to `toScale` times the scale at the call
// (Turn::Relative: the sorting games), then back to the scale at the call, `duration` each.
engine::Sequence DOBounceScaleOnTouch(engine::Transform* rect, float toScale, float duration,
                                      Turn form = Turn::Absolute);
// The wrong-place wobble of the world rotation: +`angle` degrees, -2 `angle`, then no rotation
// (or each from the rotation at the call, Turn::Relative), a third of `duration` each. The number games wobble by 5 degrees, the picture and colour games by 20.
engine::Sequence DOAnimateWrongPlace(engine::Transform* transform, float duration, float angle = 5,
                                     Turn turn = Turn::Absolute);
} // namespace DriftExtension

} // namespace GameContents::DragPlaceKit
