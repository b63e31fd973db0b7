#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::OblasterCompany_tap_TapType5 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "OblasterCompany_tap_TapType5";

// The tap kit's assets and tap reader, the six field behaviours and the whack controller.
void Register(engine::Registry& registry);

} // namespace GameContents::OblasterCompany_tap_TapType5
