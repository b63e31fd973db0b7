#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::QuillonCompany_flash_cards_0b1a6174 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "QuillonCompany_flash_cards_0b1a6174";

// The shapes game: incomplete pictures completed with their missing parts.
void Register(engine::Registry& registry);

} // namespace GameContents::QuillonCompany_flash_cards_0b1a6174
