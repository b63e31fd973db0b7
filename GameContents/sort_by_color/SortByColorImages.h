#pragma once
#include "engine/core/Color.h"

namespace engine {
class Transform;
}

namespace GameContents::SortByColor {

// The interface images of an object and of all its descendants.
struct SortByColorImages {
    static void SetColor(engine::Transform* object, engine::Color color);
    // The alpha alone; the tint stays.
    static void SetAlpha(engine::Transform* object, float alpha);
    static void Fade(engine::Transform* object, float alpha, float duration);
};

} // namespace GameContents::SortByColor
