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

namespace GameContents::Fenwarlo_find_a_match_2fb8e22a {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "Fenwarlo_find_a_match_2fb8e22a.";

// This module's copy of the kit: the runner writes no start lines; a queued animation's clip
// sounds when the animation starts; attachment controllers find their skeleton on demand, share
// their object's list and write no line; taps come from the scene's bindings; the picture-set
// game waits out its task voice, blocks between turns and lets its character answer a wrong tap.
Toolkit::ToolkitProfile ModuleProfile();

// Registers the families and this module's own games on `context`, each named `typePrefix` + its
// class name.
void RegisterGames(engine::Registry& registry, const std::shared_ptr<Toolkit::ModuleContext>& context,
                   const std::string& typePrefix);

// Registers the kit, the find-a-match, sort-by-colour and maze families and the picture-set
// game, bound to this module's own context.
void Register(engine::Registry& registry);

} // namespace GameContents::Fenwarlo_find_a_match_2fb8e22a
