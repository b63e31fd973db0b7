/*
 * Declares the type prefix and the function that enters this game into the registry.
 */
#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::Drumhollow_sort_by_type_8ee3e3da {

inline const std::string kTypePrefix = "Drumhollow_sort_by_type_8ee3e3da";

void Register(engine::Registry& registry);

} // namespace GameContents::Drumhollow_sort_by_type_8ee3e3da
