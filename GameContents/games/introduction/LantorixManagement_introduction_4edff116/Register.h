#pragma once

namespace engine {
class Registry;
}

namespace GameContents::LantorixManagement_introduction_4edff116 {

// The farm introduction: the master scenario, its game, the animals, the card and the hands.
void Register(engine::Registry& registry);

} // namespace GameContents::LantorixManagement_introduction_4edff116
