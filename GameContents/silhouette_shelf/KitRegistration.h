#pragma once
#include "engine/core/Registry.h"

namespace GameContents::SilhouetteShelf {

// Registers the shelf controller under the module's prefix in each of its forms:
// "GameController" (three pictures), "GameController2" (two batches of three) and
// "GameControllerForOcean25" (three and two, without borders).
void RegisterShelfControllers(engine::Registry::Module& module);

} // namespace GameContents::SilhouetteShelf
