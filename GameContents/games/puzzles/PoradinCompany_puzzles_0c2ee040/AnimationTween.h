#pragma once
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

#include <functional>

namespace engine {
class CanvasGroup;
}

namespace GameContents::PoradinCompany_puzzles_0c2ee040 {

// The mix game's own tween recipes.
class AnimationTween {
public:
    static constexpr float DURATION_MOVE = 0.3f;
    static constexpr float ALPHA_DURATION_DISAPPEAR = 0.5f;
    static constexpr float SCALE = 1.0f;
    static constexpr float UP_DONW_DURATION = 0.3f;

    // `transform1` leaves to the left while `transform2` comes in from the right; `done` runs
    // when the incoming move ends.
    static engine::Tween ItemMoveLeft(float size, engine::Transform* transform1, engine::Transform* transform2,
                                      std::function<void()> done = {});
    static engine::Tween ItemMoveRight(float size, engine::Transform* transform1, engine::Transform* transform2,
                                       std::function<void()> done = {});
    static void ArrowMove(engine::Transform* transform, int index);
    static void ArrowMoveBack(engine::Transform* transform, int index);
    static engine::Sequence AlphaAppearDisappear(engine::CanvasGroup* canvasGroup);
    static engine::Sequence ItemUpDown(engine::Transform* transform);
    static float CalculatScale(float index, float precent) { return index * precent / 100 + index; }
};

} // namespace GameContents::PoradinCompany_puzzles_0c2ee040
