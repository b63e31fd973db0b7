#pragma once

namespace engine {
class Registry;
}

namespace Velmora::InGame {

// The component types of the in-game canvas and of the end-of-game rewards.
void RegisterInGame(engine::Registry& registry);

} // namespace Velmora::InGame
