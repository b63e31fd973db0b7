#pragma once
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace engine {
class Slider;
}

namespace GameContents::PoradinCompany_puzzles_7c563b06 {

// The catch game's own tween recipes.
class AnimationTween {
public:
    static constexpr float MOVE_DURATION = 0.6f;
    static constexpr float SLIDER_DURATION = 0.5f;
    static constexpr float UP_DONW_DURATION = 0.5f;
    static constexpr float UP_SCALE = 1.25f;

    static engine::Tween ItemMoveCenter(engine::Transform* transform, engine::Vector3 position);
    static engine::Tween SliderValue(engine::Slider* slider, float index);
    static engine::Tween ItemUp(engine::Transform* transform);
    // `transform1` joins `transform2`, keeping where it stands, and goes to its new parent's origin.
    static engine::Tween StartAnimations(engine::Transform* transform1, engine::Transform* transform2);
};

} // namespace GameContents::PoradinCompany_puzzles_7c563b06
