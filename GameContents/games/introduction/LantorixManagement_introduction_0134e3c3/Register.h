#pragma once

namespace engine {
class Registry;
}

namespace GameContents::LantorixManagement_introduction_0134e3c3 {

// The scripted introduction: the master, the scripted scene and its small helpers.
void Register(engine::Registry& registry);

} // namespace GameContents::LantorixManagement_introduction_0134e3c3
