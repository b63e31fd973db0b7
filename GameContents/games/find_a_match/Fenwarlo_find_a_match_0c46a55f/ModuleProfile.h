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

namespace GameContents::Fenwarlo_find_a_match_0c46a55f {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "Fenwarlo_find_a_match_0c46a55f.";

// This module's copy of the kit: taps come from the scene's bindings; a silent return tells the
// drag layer only once the piece is back, before the release animation ends; an attachment
// controller shows its first pair when enabled and the clearing hider resets its slot to opaque
// white; an animation's sound is not started again while it still plays; the episode character
// greets after a pause and stays at the end; the cloud game's whole cloud scales.
Toolkit::ToolkitProfile ModuleProfile();

// Registers the families and this module's own games on `context`, each named `typePrefix` + its
// class name.
void RegisterGames(engine::Registry& registry, const std::shared_ptr<Toolkit::ModuleContext>& context,
                   const std::string& typePrefix);

// Registers the kit, the find-a-match, sort-by-colour and maze families and this module's own
// steps and games, bound to this module's own context.
void Register(engine::Registry& registry);

} // namespace GameContents::Fenwarlo_find_a_match_0c46a55f
