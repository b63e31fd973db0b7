#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::Coloring_pick_the_colour {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "Coloring_pick_the_colour";

// Pick the named colour: the rounds' flow, the colour pots, the outline pictures and their touch
// areas, the counting kit's drag hand as its idle hint and the puzzle kit's safe-area helper.
void Register(engine::Registry& registry);

} // namespace GameContents::Coloring_pick_the_colour
