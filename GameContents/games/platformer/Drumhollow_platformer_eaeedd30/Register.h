#pragma once
#include "GameContents/kits/toolkit/core/ToolkitProfile.h"

#include <string>

namespace engine {
class Registry;
}

namespace GameContents::Drumhollow_platformer_eaeedd30 {

inline const std::string kTypePrefix = "Drumhollow_platformer_eaeedd30";

// The runner's copy of the kit: no start lines, every voice held to its end, the queue hearing
// ActionBlock, close hint pairs only, and the runner never finishing by itself.
Toolkit::ToolkitProfile ToolkitProfile();

// The endless runner: its step, world, collectables and interface listeners, on the kit.
void Register(engine::Registry& registry);

} // namespace GameContents::Drumhollow_platformer_eaeedd30
