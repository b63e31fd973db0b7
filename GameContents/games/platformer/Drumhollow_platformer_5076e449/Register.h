#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::Drumhollow_platformer_5076e449 {

inline const std::string kTypePrefix = "Drumhollow_platformer_5076e449";

// The boat game on the lesson template: its stages, boat, world, trash and sorting pieces.
void Register(engine::Registry& registry);

} // namespace GameContents::Drumhollow_platformer_5076e449
