#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::ZentrimCompany_sort_by_silhouette_bdd13185 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "ZentrimCompany_sort_by_silhouette_bdd13185";

// The shelf module: one controller per kind of scene and the safe-area helper.
void Register(engine::Registry& registry);

} // namespace GameContents::ZentrimCompany_sort_by_silhouette_bdd13185
