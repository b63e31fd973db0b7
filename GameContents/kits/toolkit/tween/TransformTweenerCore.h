#pragma once
#include "engine/tween/Tween.h"

namespace GameContents::Toolkit {

// The tweens that one tween-state call started, so a caller can wait for them (`awaiter`
// lasts the call's duration in real time) or stop them together.
struct TransformTweenerCore {
    engine::Tween position;
    engine::Tween scale;
    engine::Tween rotation;
    engine::Tween awaiter;

    static TransformTweenerCore standart() { return {}; }
    // Stops every tween where it stands and returns an empty core.
    TransformTweenerCore DoKill();
};

} // namespace GameContents::Toolkit
