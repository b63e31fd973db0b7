#pragma once
#include "GameContents/kits/toolkit/core/ToolkitProfile.h"

#include <string>

namespace engine {
class Registry;
}

namespace GameContents::Fenwarlo_find_a_match_dd6186b0 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "Fenwarlo_find_a_match_dd6186b0.";

// This module's copy of the kit: taps come from the scene's bindings, every click writes its
// line before the lock is looked at; the standard handler leaves the hints running, writes its
// line, frees the lock at once on a wrong tap and starts no wrong clip while its last one
// sounds; a sound stops whatever its state; a silent return ends the drag once the piece is back,
// before its release animation; the whole cloud comes and goes, and a found item stops answering
// once its animation has played. No door game, FindMatch6Handler or FindMatch7 game.
Toolkit::ToolkitProfile ModuleProfile();

// Registers the kit and the find-a-match, sort-by-colour and maze families, bound to this
// module's own context.
void Register(engine::Registry& registry);

} // namespace GameContents::Fenwarlo_find_a_match_dd6186b0
