#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::OblasterCompany_sort_by_amount_7d9b14a5 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "OblasterCompany_sort_by_amount_7d9b14a5";

// The sort-by-amount kit's game controller in the second type's profile.
void Register(engine::Registry& registry);

} // namespace GameContents::OblasterCompany_sort_by_amount_7d9b14a5
