#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::ZentrimCompany_sequencing_7b1ef51a {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "ZentrimCompany_sequencing_7b1ef51a";

// The story-card game: its sound table, both controllers with their drag components, and the
// slot component.
void Register(engine::Registry& registry);

} // namespace GameContents::ZentrimCompany_sequencing_7b1ef51a
