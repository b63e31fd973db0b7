#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::ZentrimCompany_sort_by_silhouette_8fa04f1a {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "ZentrimCompany_sort_by_silhouette_8fa04f1a";

// The round module: its one round controller.
void Register(engine::Registry& registry);

} // namespace GameContents::ZentrimCompany_sort_by_silhouette_8fa04f1a
