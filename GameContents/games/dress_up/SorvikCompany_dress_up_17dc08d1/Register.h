#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::SorvikCompany_dress_up_17dc08d1 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "SorvikCompany_dress_up_17dc08d1";

// The dress-up base in its batches form: two batches fade in, an item near its target flies there itself.
void Register(engine::Registry& registry);

} // namespace GameContents::SorvikCompany_dress_up_17dc08d1
