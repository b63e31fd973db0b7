#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::TaskelCompany_sort_by_size_Clothing_18 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "TaskelCompany_sort_by_size_Clothing_18";

// The size-sorting kit with the clothing scene ("ClothingController", "ClothingDrag",
// "ClothingSlot", "MegaphoneController").
void Register(engine::Registry& registry);

} // namespace GameContents::TaskelCompany_sort_by_size_Clothing_18
