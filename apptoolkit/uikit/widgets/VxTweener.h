#pragma once
#include "engine/async/Task.h"
#include "engine/tween/Ease.h"

#include <vector>

namespace engine {
class SceneObject;
class Transform;
} // namespace engine

namespace PelloMiUtils::VxToolkitUtilities::ScreenUtils {

// Show and hide tweens for panels (0.3 s scales and slides) and a pairwise shuffle.
class VxTweener {
public:
    static constexpr float Seconds = 0.3f;

    static void ShowWithScale(engine::SceneObject* item);
    static void HideWithScale(engine::SceneObject* item);
    // Enters from the left, one rect width away.
    static void ShowWithSlide(engine::SceneObject* item);
    static void HideWithSlide(engine::SceneObject* item);
    // `count` cycles, `duration` apart: each shuffles the list and swaps the local positions of
    // neighbouring pairs (an odd last item stays).
    static engine::Task<> ShuffleAnimation(std::vector<engine::Transform*> items, int count, float duration,
                                           engine::Ease ease);
};

} // namespace PelloMiUtils::VxToolkitUtilities::ScreenUtils
