#pragma once
#include "GameContents/kits/toolkit/core/ToolkitProfile.h"

#include <string>

namespace engine {
class Registry;
}

namespace GameContents::Fenwarlo_find_a_match_5ad7e832 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "Fenwarlo_find_a_match_5ad7e832.";

// This module's copy of the kit: taps come from the scene's bindings, the standard handler
// leaves the hints running, writes its line and frees the lock at once on a wrong tap; a sound
// stops whatever its state; a silent return ends the drag once the piece is back, before its
// release animation; the cloud stays under the registered blocker, holding the hand until it has
// grown, and its found items stop answering at the tap; FindMatch6Handler writes no line.
Toolkit::ToolkitProfile ModuleProfile();

// Registers the kit and the find-a-match, sort-by-colour and maze families, bound to this
// module's own context.
void Register(engine::Registry& registry);

} // namespace GameContents::Fenwarlo_find_a_match_5ad7e832
