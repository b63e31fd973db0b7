#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"

#include <memory>
#include <string>

// The small scene pieces game and kit tests build their scenes from: silent clips, blank
// pictures, interface rectangles and an overlay canvas that takes touches.
namespace engine::test {

// A silent clip of `seconds` at `rate` samples a second (the sample count is cut, not rounded).
AudioClipPtr SilentClip(const std::string& name, float seconds, int rate = 1000);

// A 4 x 4 picture named `name`; every picture shares one texture.
std::shared_ptr<Sprite> BlankPicture(const std::string& name);

// An interface rectangle of `size` at local point `at` of `parent` (none: the scene's root).
RectTransform* UiRect(const std::string& name, Transform* parent, Vector2 at, Vector2 size = {100, 100});

// An overlay canvas (world units are screen pixels) with a ray caster, and an event system with
// a standalone input module, so simulated touches reach what lies on it. Returns the canvas.
Transform* OverlayCanvasWithEvents(const std::string& name = "Canvas");

// The screen point of `c`'s centre.
Vector2 ScreenPointOf(const Component* c);

} // namespace engine::test
