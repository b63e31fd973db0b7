#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::TaskelCompany_sort_by_size_shapes {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "TaskelCompany_sort_by_size_shapes";

// The shape game's controller, shapes and slots, and the counting kit in the shapes form
// ("SoundController", "MegaphoneController", "HintController", "Hint").
void Register(engine::Registry& registry);

} // namespace GameContents::TaskelCompany_sort_by_size_shapes
