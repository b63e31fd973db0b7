#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::DunnawayCompany_tap_c37a419a {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "DunnawayCompany_tap_c37a419a";

// The settings assets, the balls, the basket, the controller and the safe-area helpers.
void Register(engine::Registry& registry);

} // namespace GameContents::DunnawayCompany_tap_c37a419a
