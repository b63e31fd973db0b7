#pragma once

namespace engine {
class Registry;
}

namespace GameContents::LantorixManagement_introduction_e3f3b385 {

// The transport introduction: the master scenario, its game, the vehicles and the hands.
void Register(engine::Registry& registry);

} // namespace GameContents::LantorixManagement_introduction_e3f3b385
