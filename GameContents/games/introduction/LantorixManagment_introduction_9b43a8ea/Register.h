#pragma once

namespace engine {
class Registry;
}

namespace GameContents::LantorixManagment_introduction_9b43a8ea {

// The letters and words lesson's scene names.
void Register(engine::Registry& registry);

} // namespace GameContents::LantorixManagment_introduction_9b43a8ea
