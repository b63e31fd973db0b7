#pragma once

namespace engine {
class Registry;
}

namespace GameContents::LantorixManagement_introduction_4b6b0dc7 {

// The fruit introduction: the master scenario, its game, the fruits, the card and the hands.
void Register(engine::Registry& registry);

} // namespace GameContents::LantorixManagement_introduction_4b6b0dc7
