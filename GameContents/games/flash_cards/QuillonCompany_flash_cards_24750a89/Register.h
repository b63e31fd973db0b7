#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::QuillonCompany_flash_cards_24750a89 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "QuillonCompany_flash_cards_24750a89";

// The counting cards: picture cards dragged onto the number cards of their amounts.
void Register(engine::Registry& registry);

} // namespace GameContents::QuillonCompany_flash_cards_24750a89
