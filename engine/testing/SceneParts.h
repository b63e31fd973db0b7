#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Vector.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"

#include <memory>
#include <string>

// The small scene pieces game and kit tests build their scenes from: silent clips, blank
// pictures, interface rectangles and an overlay canvas that takes touches.
namespace engine::test {

// What most game and kit tests start their engine with: no sound output, the screen at
// `width` x `height` (left as it is when 0) and the interface and animation types registered.
void StartQuietScene(Engine& engine, int width = 0, int height = 0);

// A silent clip of `seconds` at `rate` samples a second (the sample count is cut, not rounded).
AudioClipPtr SilentClip(const std::string& name, float seconds, int rate = 1000);

// The same with the sample count rounded to the nearest.
AudioClipPtr SilentClipRounded(const std::string& name, float seconds, int rate = 1000);

// A 4 x 4 picture named `name`; every picture shares one texture.
std::shared_ptr<Sprite> BlankPicture(const std::string& name);

// An interface rectangle of `size` at local point `at` of `parent` (none: the scene's root).
RectTransform* UiRect(const std::string& name, Transform* parent, Vector2 at, Vector2 size = {100, 100});

// An overlay canvas (world units are screen pixels) with a ray caster, and an event system with
// a standalone input module, so simulated touches reach what lies on it. Returns the canvas.
Transform* OverlayCanvasWithEvents(const std::string& name = "Canvas");

// The screen point of `c`'s centre.
Vector2 ScreenPointOf(const Component* c);

// Touches of one finger through the frame loop, a frame (1/60 s) a step: a tap at `point`
// (down, then up); a finger put down at `from` and moved to `to` in `steps` frames, staying down;
// the finger lifted.
void TouchTap(Engine& engine, Vector2 point);
void TouchCarry(Engine& engine, Vector2 from, Vector2 to, int steps = 10);
void TouchLift(Engine& engine);

} // namespace engine::test
