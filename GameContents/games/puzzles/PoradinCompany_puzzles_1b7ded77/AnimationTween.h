#pragma once
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace GameContents::PoradinCompany_puzzles_1b7ded77 {

// The rotate puzzle's own tween recipes.
class AnimationTween {
public:
    static constexpr float DURATION_MOVE = 0.2f;
    static constexpr float DURATION_SCALE = 0.3f;

    // Turns to `angle` about the view axis (a quarter turn clockwise from the last one).
    static engine::Tween ItemRotation(engine::Transform* transform, float angle);
    static engine::Tween ItemScale(engine::Transform* transform, float scale);
    static engine::Tween FinisGame(engine::Transform* transform, float scale);
};

} // namespace GameContents::PoradinCompany_puzzles_1b7ded77
