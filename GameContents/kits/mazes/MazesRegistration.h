#pragma once
#include "GameContents/kits/mazes/MazesFamily.h"

#include "GameContents/kits/toolkit/core/ModuleContext.h"

#include "engine/core/Registry.h"

#include <memory>
#include <string>

namespace GameContents::Mazes {

// Registers the maze family's component types bound to a module's context, each named
// `typePrefix` + its class name, with the module's settings for the family; the maze data
// asset type is registered once for all modules.
void RegisterFamily(engine::Registry& registry, const std::shared_ptr<Toolkit::ModuleContext>& context,
                    const std::string& typePrefix, MazeSettings settings = {});

} // namespace GameContents::Mazes
