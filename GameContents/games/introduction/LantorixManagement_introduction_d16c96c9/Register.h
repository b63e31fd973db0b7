#pragma once

namespace engine {
class Registry;
}

namespace GameContents::LantorixManagement_introduction_d16c96c9 {

// The space introduction: the master, the space picture, its planets and their hands.
void Register(engine::Registry& registry);

} // namespace GameContents::LantorixManagement_introduction_d16c96c9
