#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::QuillonCompany_introduction_1838223d {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "QuillonCompany_introduction_1838223d";

// The letter lesson: its frame, its letters, object and word display.
void Register(engine::Registry& registry);

} // namespace GameContents::QuillonCompany_introduction_1838223d
