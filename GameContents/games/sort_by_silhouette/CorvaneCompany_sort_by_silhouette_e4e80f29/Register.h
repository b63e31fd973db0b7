#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::CorvaneCompany_sort_by_silhouette_e4e80f29 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "CorvaneCompany_sort_by_silhouette_e4e80f29";

// The silhouette puzzle: the puzzle kit's dealing-panel puzzle carried by finger, with the
// finished picture's closing.
void Register(engine::Registry& registry);

} // namespace GameContents::CorvaneCompany_sort_by_silhouette_e4e80f29
