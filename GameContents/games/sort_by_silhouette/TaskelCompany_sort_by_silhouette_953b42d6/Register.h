#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::TaskelCompany_sort_by_silhouette_953b42d6 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "TaskelCompany_sort_by_silhouette_953b42d6";

// The letters game: "LetterController", "LetterDrag", "LetterSlot", and the counting kit in the
// letters form ("SoundController", "MegaphoneController", "HintController", "Hint").
void Register(engine::Registry& registry);

} // namespace GameContents::TaskelCompany_sort_by_silhouette_953b42d6
