#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::TaskelCompany_sort_by_size_Toys37 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "TaskelCompany_sort_by_size_Toys37";

// The toys shelf's controller, the size-sorting kit's toy item and slot in the shelf's row,
// and the counting kit in its toys form ("SoundController", "MegaPhoneController",
// "HintController", "Hint").
void Register(engine::Registry& registry);

} // namespace GameContents::TaskelCompany_sort_by_size_Toys37
