#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::OblasterCompany_tap_TapType4 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "OblasterCompany_tap_TapType4";

// The tap kit's assets, blast and tap reader, and the burst controller.
void Register(engine::Registry& registry);

} // namespace GameContents::OblasterCompany_tap_TapType4
