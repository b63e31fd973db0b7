#pragma once
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"

#include <functional>

namespace engine {
class SceneObject;
class Transform;
} // namespace engine

namespace GameContents::CountingKit {

// What the tap-an-answer games (the cards on a shelf, the spelled word) share of their
// answers and voices.

// The wrong answer's shake: a scale to 1.2 over 0.1 s and, at the same time, a rotation to
// `rotateOffset` (0.1 s), to minus it (0.2 s), back to zero (0.1 s) and a scale to 1 (0.1 s),
// each the shortest way; `ended` runs at the end of that sequence. Both end with `link`.
void WrongWiggle(engine::Transform* target, engine::Vector3 rotateOffset, engine::SceneObject* link,
                 std::function<void()> ended = {});

// The wait of a spoken clip: with the megaphone, the shell shows its icon and hides the repeat
// button for `seconds`, then swaps them back; `then` runs after the wait either way.
engine::Routine VoiceRoutine(float seconds, bool showMegafone, std::function<void()> then);

} // namespace GameContents::CountingKit
