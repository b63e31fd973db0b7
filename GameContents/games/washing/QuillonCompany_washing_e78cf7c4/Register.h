#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::QuillonCompany_washing_e78cf7c4 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "QuillonCompany_washing_e78cf7c4";

// The fruit wash: fruits tapped into the sink, rubbed clean and dropped, then the box.
void Register(engine::Registry& registry);

} // namespace GameContents::QuillonCompany_washing_e78cf7c4
