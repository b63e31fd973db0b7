#pragma once
#include "engine/core/Registry.h"

namespace GameContents::SilhouetteShelf {

// Registers the shelf controller under the module's prefix in each of its forms:
// "GameController" (three pictures), "GameController2" (two batches of three) and
// "GameControllerForOcean25" (three and two, without borders), and the two-stage
// "GameControllerForGeography".
void RegisterShelfControllers(engine::Registry::Module& module);

// Registers the card controller as "GameController" and "GameController2" in the forms of the
// module: the masked cards (three, and six) or the plain cards (six in scene order, and five).
enum class CardModule { Masked, Plain };
void RegisterCardControllers(engine::Registry::Module& module, CardModule cards);

// Registers the round controller in the forms of the module: "GameController" with the opening
// voice, "GameController" keeping the grasp point and "GameControllerForFunGames" (the fun-games
// module), or "GameController" with one target and "GameContollerForLastGame" (the last game).
enum class RoundModule { IntroSound, FunGames, LastGame };
void RegisterRoundControllers(engine::Registry::Module& module, RoundModule rounds);

} // namespace GameContents::SilhouetteShelf
