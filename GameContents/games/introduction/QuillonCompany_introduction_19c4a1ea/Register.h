#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::QuillonCompany_introduction_19c4a1ea {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "QuillonCompany_introduction_19c4a1ea";

// The number lesson with counting taps.
void Register(engine::Registry& registry);

} // namespace GameContents::QuillonCompany_introduction_19c4a1ea
