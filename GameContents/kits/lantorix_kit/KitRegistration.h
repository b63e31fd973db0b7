#pragma once
#include "engine/core/Registry.h"

namespace GameContents::LantorixKit {

// The kit's components under the module's prefix: the stage runner in both forms, the pointing
// hand in each game's form, the catching scenes' sounds (as "SoundsManager"), the particle
// emitter, the bee scene and the pipe chain; and the skeleton state behaviour.
void RegisterKit(engine::Registry::Module& module);

// The countdown hands of the one-scene tap games under the module's prefix: the countdown hand
// as "Helper", the falling-sort hand as "HelperTap6" and the rain scene's spare hand as
// "RainHelper". (Not part of RegisterKit, whose "Helper" is the cup shuffle's.)
void RegisterCountdownHands(engine::Registry::Module& module);

// The bee toys' pieces: the endless bee scene (as "FlowerSpawner", with its bee and flowers) and
// the bee toys' hand (as "EndlessHelper").
void RegisterBeeToys(engine::Registry::Module& module);

// The food game's hand under the module's prefix, as "Helper". (Not part of RegisterKit, whose
// "Helper" is the cup shuffle's.)
void RegisterFoodHand(engine::Registry::Module& module);

} // namespace GameContents::LantorixKit
