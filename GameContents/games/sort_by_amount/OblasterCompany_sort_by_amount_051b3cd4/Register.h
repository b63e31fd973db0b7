#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::OblasterCompany_sort_by_amount_051b3cd4 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "OblasterCompany_sort_by_amount_051b3cd4";

// The column game's controller and data assets.
void Register(engine::Registry& registry);

} // namespace GameContents::OblasterCompany_sort_by_amount_051b3cd4
