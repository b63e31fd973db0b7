#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::TaskelCompany_sort_by_size_777d220a {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "TaskelCompany_sort_by_size_777d220a";

// The size-sorting kit with the module's themed scenes ("OceanGameController", "OceanDrag",
// "OceanSlot", ...).
void Register(engine::Registry& registry);

} // namespace GameContents::TaskelCompany_sort_by_size_777d220a
