#pragma once
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"
#include "engine/ui/RectTransform.h"

namespace GameContents::TappableKit {

// Smooth-step movers: a start and a stop without jerk, exactly on the target at the end.
class Lerper {
public:
    // Moves the world position to `target` (depth 0).
    static engine::Routine LerpPos(engine::Transform* transform, engine::Vector2 target, float duration);
    // Changes the element's size to `target`.
    static engine::Routine LerpSize(engine::RectTransform* element, engine::Vector2 target, float duration);
    // t·t·(3 − 2t), held between 0 and 1.
    static float SmoothStep(float t);
};

} // namespace GameContents::TappableKit
