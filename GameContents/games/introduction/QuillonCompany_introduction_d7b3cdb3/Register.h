#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::QuillonCompany_introduction_d7b3cdb3 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "QuillonCompany_introduction_d7b3cdb3";

// The number demo with its automatic count.
void Register(engine::Registry& registry);

} // namespace GameContents::QuillonCompany_introduction_d7b3cdb3
