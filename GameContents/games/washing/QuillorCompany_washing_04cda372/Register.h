#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::QuillorCompany_washing_04cda372 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "QuillorCompany_washing_04cda372";

// The five-tool animal wash's stage chain as its WashedObject.
void Register(engine::Registry& registry);

} // namespace GameContents::QuillorCompany_washing_04cda372
