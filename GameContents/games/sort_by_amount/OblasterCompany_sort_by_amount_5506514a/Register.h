#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::OblasterCompany_sort_by_amount_5506514a {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "OblasterCompany_sort_by_amount_5506514a";

// The sort-by-amount kit's game controller in the first type's profile.
void Register(engine::Registry& registry);

} // namespace GameContents::OblasterCompany_sort_by_amount_5506514a
