#pragma once

namespace engine {
class Registry;
}

namespace GameContents::LantorixManagement_introduction_1ba16a4c {

// The letter cards introduction: the master scenario, its game, the cards, the big card and the hint.
void Register(engine::Registry& registry);

} // namespace GameContents::LantorixManagement_introduction_1ba16a4c
