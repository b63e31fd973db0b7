#pragma once
#include "GameContents/kits/toolkit/core/ToolkitProfile.h"

#include <string>

namespace engine {
class Registry;
}

namespace GameContents::Fenwarlo_find_a_match_5d8de68e {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "Fenwarlo_find_a_match_5d8de68e.";

// This module's copy of the kit: taps come from the scene's bindings, the standard handler
// leaves the hints running, writes its line and frees the lock at once on a wrong tap; the tap
// items write the lines of the lock's release; a sound stops whatever its state; a silent return
// ends the drag once the piece is back, before its release animation; the door game holds the
// hand from its opening until the last door has closed and its character opens with entry 4.
// No FindMatch6Handler.
Toolkit::ToolkitProfile ModuleProfile();

// Registers the kit and the find-a-match, sort-by-colour and maze families, bound to this
// module's own context.
void Register(engine::Registry& registry);

} // namespace GameContents::Fenwarlo_find_a_match_5d8de68e
