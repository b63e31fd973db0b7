#pragma once
#include "GameContents/kits/fill_the_row_base/RowKit.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Vector.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"

namespace GameContents::SilhouetteShelf {

// Draws the object's own sprite at `order`; nothing without one.
inline void SetSpriteOrder(engine::SceneObject* object, int order)
{
    if (auto* sprite = FillTheRowBase::OwnSpriteOf(object)) sprite->SetSortingOrder(order);
}

// Whether the picture can be picked up: its box collider is there, active and enabled.
inline bool Pickable(const engine::SceneObject* item)
{
    auto* collider = item ? item->GetComponent<engine::BoxCollider2D>() : nullptr;
    return collider && collider->IsActiveAndEnabled();
}

// The row kit's glide time between two points of the view's plane.
inline float PlanarGlideTime(engine::Vector2 a, engine::Vector2 b)
{
    return FillTheRowBase::GetAnimationTime({a.x, a.y, 0}, {b.x, b.y, 0});
}

} // namespace GameContents::SilhouetteShelf
