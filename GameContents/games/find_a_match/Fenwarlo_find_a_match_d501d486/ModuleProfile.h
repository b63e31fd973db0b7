#pragma once
#include "GameContents/kits/toolkit/core/ToolkitProfile.h"

#include <string>

namespace engine {
class Registry;
}

namespace GameContents::Fenwarlo_find_a_match_d501d486 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "Fenwarlo_find_a_match_d501d486.";

// This module's copy of the kit: the runner writes no start line; taps come from the scene's
// bindings, the standard handler leaves the hints running, writes no line, frees the lock at
// once on a wrong tap and starts no wrong clip while its last one sounds; a sound stops whatever
// its state; a silent return ends the drag once the piece is back, before its release animation;
// the cloud stays and only its picture comes and goes, with its clips, and a found item stops
// answering once its animation has played. No door game, FindMatch6Handler, FindMatch7 game or
// tasks player.
Toolkit::ToolkitProfile ModuleProfile();

// Registers the kit and the find-a-match, sort-by-colour and maze families, bound to this
// module's own context.
void Register(engine::Registry& registry);

} // namespace GameContents::Fenwarlo_find_a_match_d501d486
