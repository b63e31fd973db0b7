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

namespace GameContents::Fenwarlo_find_a_match_0fe19709 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "Fenwarlo_find_a_match_0fe19709.";

// This module's copy of the kit: taps come from the scene's bindings; a queued animation's clip
// sounds when the animation starts; attachment controllers write no line, find their skeleton
// when they need it and share their object's list; the episode character greets after a pause
// and stays at the end. Everything else is the kit's own form (the collider-driven dragger).
Toolkit::ToolkitProfile ModuleProfile();

// Registers the families and this module's own games on `context`, each named `typePrefix` + its
// class name.
void RegisterGames(engine::Registry& registry, const std::shared_ptr<Toolkit::ModuleContext>& context,
                   const std::string& typePrefix);

// Registers the kit, the find-a-match, sort-by-colour and maze families and the
// reacting-character game, bound to this module's own context.
void Register(engine::Registry& registry);

} // namespace GameContents::Fenwarlo_find_a_match_0fe19709
