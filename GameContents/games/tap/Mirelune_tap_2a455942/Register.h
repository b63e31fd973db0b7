#pragma once

namespace engine {
class Registry;
}

namespace GameContents::Mirelune_tap_2a455942 {

// The tap kit (its hint hand travelling between two scene points) and the dress-up game under
// "TapType14." ("TapType14.HintCursor", "TapType14.Doll").
void Register(engine::Registry& registry);

} // namespace GameContents::Mirelune_tap_2a455942
