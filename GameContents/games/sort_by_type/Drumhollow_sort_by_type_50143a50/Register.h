/*
 * Gives the two-side sorting game its registration call and the prefix its types are registered
 * under.
 */
#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::Drumhollow_sort_by_type_50143a50 {

inline const std::string kTypePrefix = "Drumhollow_sort_by_type_50143a50";

void Register(engine::Registry& registry);

} // namespace GameContents::Drumhollow_sort_by_type_50143a50
