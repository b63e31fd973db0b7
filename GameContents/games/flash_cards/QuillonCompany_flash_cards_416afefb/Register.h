#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::QuillonCompany_flash_cards_416afefb {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "QuillonCompany_flash_cards_416afefb";

// The memory grid of two rows.
void Register(engine::Registry& registry);

} // namespace GameContents::QuillonCompany_flash_cards_416afefb
