#pragma once
#include "engine/core/Vector.h"

namespace engine {
class SceneObject;
}

namespace PelloMi {

// A default tween length from a planar distance: the distance over 0.8 of the screen's smaller
// world side, clamped to 0.3 .. 1.8 s.
class AnimationDuration {
public:
    static constexpr float Min = 0.3f;
    static constexpr float Max = 1.8f;
    static float GetDefault(engine::Vector3 pos1, engine::Vector3 pos2);
    static float GetDefault(engine::SceneObject* item1, engine::SceneObject* item2);
};

} // namespace PelloMi
