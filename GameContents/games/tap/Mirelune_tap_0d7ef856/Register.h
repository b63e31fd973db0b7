#pragma once

namespace engine {
class Registry;
}

namespace GameContents::Mirelune_tap_0d7ef856 {

// The tap kit under "TapType12." and each sub-game's objects and controller under its own
// prefix ("TapType12_6.GameMng", "TapType12_223.GameMng").
void Register(engine::Registry& registry);

} // namespace GameContents::Mirelune_tap_0d7ef856
