#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::TelmarCompany_association_30393576 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "TelmarCompany_association_30393576";

// The character association game: its round flow, the characters and the board-game kit's idle
// hand in its notification form.
void Register(engine::Registry& registry);

} // namespace GameContents::TelmarCompany_association_30393576
