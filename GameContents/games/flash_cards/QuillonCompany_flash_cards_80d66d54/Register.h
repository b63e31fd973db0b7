#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::QuillonCompany_flash_cards_80d66d54 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "QuillonCompany_flash_cards_80d66d54";

// The pairs game with its album and its deal into a grid.
void Register(engine::Registry& registry);

} // namespace GameContents::QuillonCompany_flash_cards_80d66d54
