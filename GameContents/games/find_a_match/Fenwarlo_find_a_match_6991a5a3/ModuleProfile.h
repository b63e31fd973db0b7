#pragma once
#include "GameContents/kits/toolkit/core/ToolkitProfile.h"

#include <memory>
#include <string>

namespace engine {
class Registry;
}
namespace GameContents::Toolkit {
class ModuleContext;
}

namespace GameContents::Fenwarlo_find_a_match_6991a5a3 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "Fenwarlo_find_a_match_6991a5a3.";

// This module's copy of the kit (see Register.cpp for each difference).
Toolkit::ToolkitProfile ModuleProfile();

// Registers the find-a-match family and this module's own classes on `context`, each named
// `typePrefix` + its class name.
void RegisterGames(engine::Registry& registry, const std::shared_ptr<Toolkit::ModuleContext>& context,
                   const std::string& typePrefix);

// Registers the kit, the find-a-match family and this module's classes, bound to this module's
// own context.
void Register(engine::Registry& registry);

} // namespace GameContents::Fenwarlo_find_a_match_6991a5a3
