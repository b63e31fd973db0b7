#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::QuillonCompany_washing_a60c501c {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "QuillonCompany_washing_a60c501c";

// The car wash's stage chain as its WashedObject.
void Register(engine::Registry& registry);

} // namespace GameContents::QuillonCompany_washing_a60c501c
