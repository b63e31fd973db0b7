#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::LantorixManagement_tap_6ee5b879 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "LantorixManagement_tap_6ee5b879";

// The cup shuffle game: its scenario, rounds, cups, step tables and the idle hand.
void Register(engine::Registry& registry);

} // namespace GameContents::LantorixManagement_tap_6ee5b879
