#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::QuillonCompany_flash_cards_7a903468 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "QuillonCompany_flash_cards_7a903468";

// The letter game: picture cards dragged onto the letter cards of their words.
void Register(engine::Registry& registry);

} // namespace GameContents::QuillonCompany_flash_cards_7a903468
