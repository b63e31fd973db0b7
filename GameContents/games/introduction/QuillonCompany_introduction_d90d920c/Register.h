#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::QuillonCompany_introduction_d90d920c {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "QuillonCompany_introduction_d90d920c";

// The boxes lesson and the space cards lesson.
void Register(engine::Registry& registry);

} // namespace GameContents::QuillonCompany_introduction_d90d920c
