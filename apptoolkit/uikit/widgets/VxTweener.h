#pragma once
#include "engine/async/Task.h"
#include "engine/tween/Ease.h"

#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace PelloMiUtils::VxToolkitUtilities::ScreenUtils {

// Show and hide tweens for panels (0.3 s scales and slides) and a pairwise shuffle.
class VxTweener {
public:
    static constexpr float Seconds = 0.3f;

    static void ShowWithScale(engine::GameObject* item);
    static void HideWithScale(engine::GameObject* item);
    // Enters from the left, one rect width away.
    static void ShowWithSlide(engine::GameObject* item);
    static void HideWithSlide(engine::GameObject* item);
    // `count` cycles, `duration` apart: each shuffles the list and swaps the local positions of
    // neighbouring pairs (an odd last item stays).
    static engine::Task<> ShuffleAnimation(std::vector<engine::Transform*> items, int count, float duration,
                                           engine::Ease ease);
};

} // namespace PelloMiUtils::VxToolkitUtilities::ScreenUtils
