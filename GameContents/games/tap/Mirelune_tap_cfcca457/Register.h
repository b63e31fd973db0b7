#pragma once

namespace engine {
class Registry;
}

namespace GameContents::Mirelune_tap_cfcca457 {

// The tap kit and the eggs game under "TapType11." ("TapType11.AudioMng", "TapType11.GameMng").
void Register(engine::Registry& registry);

} // namespace GameContents::Mirelune_tap_cfcca457
