#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::CorvaneCompany_tap_10e8568c {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "CorvaneCompany_tap_10e8568c";

// The cards, the shelf, the sound source, the controller and the module's repeating tap hand.
void Register(engine::Registry& registry);

} // namespace GameContents::CorvaneCompany_tap_10e8568c
