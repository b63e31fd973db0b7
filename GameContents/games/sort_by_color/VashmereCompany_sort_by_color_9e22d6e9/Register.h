#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::VashmereCompany_sort_by_color_9e22d6e9 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "VashmereCompany_sort_by_color_9e22d6e9";

// The colour-sorting kit and the shelves game's controller and items.
void Register(engine::Registry& registry);

} // namespace GameContents::VashmereCompany_sort_by_color_9e22d6e9
