#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::dunnawaycompany_sort_by_color_dea0b111 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "dunnawaycompany_sort_by_color_dea0b111";

// The cars game: cars and pictures dragged onto the slots of their colour, with a road story.
void Register(engine::Registry& registry);

} // namespace GameContents::dunnawaycompany_sort_by_color_dea0b111
