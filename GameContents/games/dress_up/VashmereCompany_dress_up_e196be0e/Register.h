#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::VashmereCompany_dress_up_e196be0e {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "VashmereCompany_dress_up_e196be0e";

// The colour-sorting kit and the doll game's controller, dolls and items.
void Register(engine::Registry& registry);

} // namespace GameContents::VashmereCompany_dress_up_e196be0e
