#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::Drumhollow_platformer_f03372e9 {

inline const std::string kTypePrefix = "Drumhollow_platformer_f03372e9";

// The three-lane race on the catch kit (its pool, mover, items, lanes and hand), with its own
// stage, start light and swipe surface; its voices may overlap.
void Register(engine::Registry& registry);

} // namespace GameContents::Drumhollow_platformer_f03372e9
