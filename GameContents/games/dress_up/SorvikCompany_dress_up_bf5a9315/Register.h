#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::SorvikCompany_dress_up_bf5a9315 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "SorvikCompany_dress_up_bf5a9315";

// The dress-up base in its reference form: turns of clothes grown in on a shelf.
void Register(engine::Registry& registry);

} // namespace GameContents::SorvikCompany_dress_up_bf5a9315
