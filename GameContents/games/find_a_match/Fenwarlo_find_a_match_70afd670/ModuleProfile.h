#pragma once
#include "GameContents/kits/sort_by_color/SortByColorFamily.h"
#include "GameContents/kits/toolkit/core/ToolkitProfile.h"

#include <memory>
#include <string>

namespace engine {
class Registry;
}
namespace GameContents::Toolkit {
class ModuleContext;
}

namespace GameContents::Fenwarlo_find_a_match_70afd670 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "Fenwarlo_find_a_match_70afd670.";

// This module's copy of the kit: pieces take the interface pointer events, read the first touch,
// wait over their target for the release and keep the registered blocker up from the release
// until 0.3 s after the outcome; a silent return ends the drag once the piece is back, before
// its release animation; a stage end may clear the drag layer; taps come from the scene's
// bindings; a queued animation's clip sounds when it starts; attachment controllers write no
// line, find their skeleton when they need it and share their object's list; only true pieces
// offer the hint; the cloud slides and fades; the episode character greets after a pause and
// stays at the end.
Toolkit::ToolkitProfile ModuleProfile();

// The sort-by-colour family's settings: the stage end shows the blocker and clears the drag
// layer.
SortByColor::SortByColorSettings SortByColorProfile();

// Registers the families and this module's own games on `context`, each named `typePrefix` + its
// class name.
void RegisterGames(engine::Registry& registry, const std::shared_ptr<Toolkit::ModuleContext>& context,
                   const std::string& typePrefix);

// Registers the kit, the find-a-match, sort-by-colour and maze families and this module's
// games, bound to this module's own context.
void Register(engine::Registry& registry);

} // namespace GameContents::Fenwarlo_find_a_match_70afd670
