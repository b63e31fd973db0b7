#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::LantorixManagement_sort_by_silhouette_46f9fe37 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "LantorixManagement_sort_by_silhouette_46f9fe37";

// The sorting game: an object falls apart, then the elements are dragged onto their silhouettes
// a few at a time, on the studio kit's snapping pieces and hands.
void Register(engine::Registry& registry);

} // namespace GameContents::LantorixManagement_sort_by_silhouette_46f9fe37
