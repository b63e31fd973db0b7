#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::OblasterCompany_sort_by_amount_4caf5fb5 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "OblasterCompany_sort_by_amount_4caf5fb5";

// The sort-by-amount kit's game controller in the third type's profile, with its behaviours,
// the items' press component and the shadow hider.
void Register(engine::Registry& registry);

} // namespace GameContents::OblasterCompany_sort_by_amount_4caf5fb5
