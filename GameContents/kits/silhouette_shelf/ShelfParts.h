#pragma once
#include "GameContents/kits/fill_the_row_base/RowKit.h"

#include "engine/core/Vector.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
class SceneObject;
}

namespace GameContents::SilhouetteShelf {

// Draws the object's own sprite at `order`; nothing without one.
inline void SetSpriteOrder(engine::SceneObject* object, int order)
{
    if (auto* sprite = FillTheRowBase::OwnSpriteOf(object)) sprite->SetSortingOrder(order);
}

// The row kit's glide time between two points of the view's plane.
inline float PlanarGlideTime(engine::Vector2 a, engine::Vector2 b)
{
    return FillTheRowBase::GetAnimationTime({a.x, a.y, 0}, {b.x, b.y, 0});
}

} // namespace GameContents::SilhouetteShelf
