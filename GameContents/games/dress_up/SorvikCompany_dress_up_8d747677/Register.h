#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::SorvikCompany_dress_up_8d747677 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "SorvikCompany_dress_up_8d747677";

// The dress-up base in its two-a-turn form: items fade in two a turn and are taken on touching their place.
void Register(engine::Registry& registry);

} // namespace GameContents::SorvikCompany_dress_up_8d747677
