#pragma once
// What a child plays with in a frame, decided once for the samples fixture's checks and every
// other program's shot check alike.
#include "engine/core/Rect.h"

#include <utility>
#include <vector>

namespace engine {
class SceneObject;
} // namespace engine

namespace velmora::content::testing {

// The active objects now, but those of the shell's canvas a game runs under.
std::vector<const engine::SceneObject*> GameObjectsNow();

// Whether the object takes the pointer: it has an active collider, an interactable button or an
// active handler of presses, drags or drops.
bool TakesPointer(const engine::SceneObject* object);

// A thing a child taps, drags or drops onto, with the screen rect where it takes the pointer (its
// collider's bounds through the main camera, or its rect on its canvas).
using PlayedThing = std::pair<const engine::SceneObject*, engine::RectInt>;

// Every thing among `objects` a child plays with now. No backdrop (a quarter of the screen or
// more), no band across the whole stage (a lane, a palette strip), and no tile of a surface laid in
// many pieces (16 or more under one holder, together a quarter of the screen: a painting board):
// each is a catcher over the stage, not a piece.
std::vector<PlayedThing> PlayedWithAmong(const std::vector<const engine::SceneObject*>& objects);

// Whether the object is one of `played` or is held by one of them.
bool HeldBy(const engine::SceneObject* object, const std::vector<PlayedThing>& played);

} // namespace velmora::content::testing
