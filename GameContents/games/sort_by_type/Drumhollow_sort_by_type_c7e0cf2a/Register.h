/*
 * Declares the module's registration function and the name prefix, which equals its namespace
 * name.
 */
#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::Drumhollow_sort_by_type_c7e0cf2a {

inline const std::string kTypePrefix = "Drumhollow_sort_by_type_c7e0cf2a";

void Register(engine::Registry& registry);

} // namespace GameContents::Drumhollow_sort_by_type_c7e0cf2a
