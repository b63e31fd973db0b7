#pragma once
#include "engine/core/Registry.h"

#include <functional>

namespace GameContents::LessonTemplate {
class HintObject;
}

namespace GameContents::FlashCardsBase {

// Registers, under the module's prefix, the flash-card games' settings components and the lesson
// template's classes in the form these games carry: the voice helper that leaves the repetition
// press to the game, the cards' flippers that tell their card when a flip starts (with the pairs
// games' sound rule), the pair controller that registers cards at the start of their flips, the
// hint hand that taps once when start and end are one point, the sound manager that writes no
// line for a missing clip, and the deal into a grid (`LinedAppearDemo`). A game whose hand
// moves otherwise gives its form as `handForm`; one whose sound manager outlives its scene says
// `keptSoundManager`.
void RegisterKit(engine::Registry::Module& module, std::function<void(LessonTemplate::HintObject&)> handForm = {},
                 bool keptSoundManager = false);

} // namespace GameContents::FlashCardsBase
