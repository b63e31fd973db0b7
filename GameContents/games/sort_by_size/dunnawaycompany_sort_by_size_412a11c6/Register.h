#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::dunnawaycompany_sort_by_size_412a11c6 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "dunnawaycompany_sort_by_size_412a11c6";

// The boxes game: pictures dragged into the box of their size, round after round.
void Register(engine::Registry& registry);

} // namespace GameContents::dunnawaycompany_sort_by_size_412a11c6
