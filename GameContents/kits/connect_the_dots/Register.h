#pragma once
#include "GameContents/kits/connect_the_dots/ShapesForm.h"

#include "engine/core/Registry.h"

#include <string>

namespace GameContents::ConnectTheDots {

// The family's types, named once under "ConnectTheDots.".
void Register(engine::Registry& registry);
// A letter game's module: its Settings component, which plays the family's game in `form`.
void RegisterModule(engine::Registry& registry, const std::string& module, ShapesForm form);

} // namespace GameContents::ConnectTheDots
