#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::ZentrimCompany_sort_by_silhouette_fd4a474b {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "ZentrimCompany_sort_by_silhouette_fd4a474b";

// The plain-card module: its two card controllers and the safe-area helper its canvas carries.
void Register(engine::Registry& registry);

} // namespace GameContents::ZentrimCompany_sort_by_silhouette_fd4a474b
