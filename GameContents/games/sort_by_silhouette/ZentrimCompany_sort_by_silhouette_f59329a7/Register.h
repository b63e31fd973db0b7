#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::ZentrimCompany_sort_by_silhouette_f59329a7 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "ZentrimCompany_sort_by_silhouette_f59329a7";

// The fun-games module: its round controllers (the grasp point kept; figures between rounds).
void Register(engine::Registry& registry);

} // namespace GameContents::ZentrimCompany_sort_by_silhouette_f59329a7
