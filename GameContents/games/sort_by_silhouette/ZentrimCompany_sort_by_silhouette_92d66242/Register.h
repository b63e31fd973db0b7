#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::ZentrimCompany_sort_by_silhouette_92d66242 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "ZentrimCompany_sort_by_silhouette_92d66242";

// The masked-card module: its two card controllers and the safe-area helper.
void Register(engine::Registry& registry);

} // namespace GameContents::ZentrimCompany_sort_by_silhouette_92d66242
