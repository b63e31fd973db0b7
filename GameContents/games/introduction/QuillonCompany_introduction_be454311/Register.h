#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::QuillonCompany_introduction_be454311 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "QuillonCompany_introduction_be454311";

// The tap-the-objects lesson.
void Register(engine::Registry& registry);

} // namespace GameContents::QuillonCompany_introduction_be454311
