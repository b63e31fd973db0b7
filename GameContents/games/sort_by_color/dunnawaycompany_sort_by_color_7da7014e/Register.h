#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::dunnawaycompany_sort_by_color_7da7014e {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "dunnawaycompany_sort_by_color_7da7014e";

// The pipes game: coloured items dragged onto the slots of a pipe, water running where they go.
void Register(engine::Registry& registry);

} // namespace GameContents::dunnawaycompany_sort_by_color_7da7014e
