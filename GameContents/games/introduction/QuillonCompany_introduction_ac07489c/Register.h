#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::QuillonCompany_introduction_ac07489c {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "QuillonCompany_introduction_ac07489c";

// The professions lesson: its frame, its settings and its demo objects.
void Register(engine::Registry& registry);

} // namespace GameContents::QuillonCompany_introduction_ac07489c
