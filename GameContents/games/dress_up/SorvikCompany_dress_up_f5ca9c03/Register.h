#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::SorvikCompany_dress_up_f5ca9c03 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "SorvikCompany_dress_up_f5ca9c03";

// The dress-up base in its levels form: all clothes on the shelf at once, right and wrong ones, and further levels.
void Register(engine::Registry& registry);

} // namespace GameContents::SorvikCompany_dress_up_f5ca9c03
