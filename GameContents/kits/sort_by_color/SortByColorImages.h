#pragma once
#include "engine/core/Color.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class Image;
class Transform;
} // namespace engine

namespace GameContents::SortByColor {

// The interface images of an object and of all its descendants.
struct SortByColorImages {
    static void SetColor(engine::Transform* object, engine::Color color);
    // The alpha alone; the tint stays.
    static void SetAlpha(engine::Transform* object, float alpha);
    static void Fade(engine::Transform* object, float alpha, float duration);
    // Appends the images of the object and its descendants to `list`, in tree order.
    static void Collect(engine::Transform* object, std::vector<engine::Ref<engine::Image>>& list);
};

} // namespace GameContents::SortByColor
