#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::CorvaneCompany_tap_80b5353f {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "CorvaneCompany_tap_80b5353f";

// The strip, the buttons, the controller and the module's repeating tap hand.
void Register(engine::Registry& registry);

} // namespace GameContents::CorvaneCompany_tap_80b5353f
