#pragma once
// Where an object's picture paints, rather than the whole rect its sprite covers: a pan drawn in
// the lower half of its sprite, with the hanger's rope reaching into the clear half above it.
#include "engine/core/Rect.h"

namespace engine {
class SceneObject;
class Sprite;
} // namespace engine

namespace GameContents::ZentrimCompany_comparison_fb2d63c4 {

// The part of the sprite's rect its texels paint (at least half opaque), as shares of the rect from
// its bottom left; the whole rect (0, 0, 1, 1) when it paints nothing or has no pixels. `inside`:
// within the rim its edges paint in one colour (a tray's frame), where a picture has one.
engine::Rect PaintedShare(const engine::Sprite& sprite, bool inside = false);

// The world rect the object's sprite renderer paints (PaintedShare over the rect it draws, flips
// and all); empty without a sprite.
engine::Rect PaintedRect(const engine::SceneObject* object, bool inside = false);

} // namespace GameContents::ZentrimCompany_comparison_fb2d63c4
