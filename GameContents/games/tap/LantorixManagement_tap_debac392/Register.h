#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::LantorixManagement_tap_debac392 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "LantorixManagement_tap_debac392";

// The presents and balloons game: the scenario, the balloons, the grid rows, the tap catcher,
// the present pieces and the hand.
void Register(engine::Registry& registry);

} // namespace GameContents::LantorixManagement_tap_debac392
