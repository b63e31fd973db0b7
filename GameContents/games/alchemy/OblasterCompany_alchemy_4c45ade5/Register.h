#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::OblasterCompany_alchemy_4c45ade5 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "OblasterCompany_alchemy_4c45ade5";

// The tap kit's assets and the cauldron's controller.
void Register(engine::Registry& registry);

} // namespace GameContents::OblasterCompany_alchemy_4c45ade5
