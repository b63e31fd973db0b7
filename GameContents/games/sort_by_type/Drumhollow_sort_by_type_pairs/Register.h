/*
 * Names the prefix under which the pair game's types are registered and declares its registration
 * function.
 */
#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::Drumhollow_sort_by_type_pairs {

inline const std::string kTypePrefix = "Drumhollow_sort_by_type_pairs";

void Register(engine::Registry& registry);

} // namespace GameContents::Drumhollow_sort_by_type_pairs
