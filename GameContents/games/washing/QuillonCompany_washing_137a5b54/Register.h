#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::QuillonCompany_washing_137a5b54 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "QuillonCompany_washing_137a5b54";

// The animal wash's stage chain as its WashedObject.
void Register(engine::Registry& registry);

} // namespace GameContents::QuillonCompany_washing_137a5b54
