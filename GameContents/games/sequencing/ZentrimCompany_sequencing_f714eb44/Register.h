#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::ZentrimCompany_sequencing_f714eb44 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "ZentrimCompany_sequencing_f714eb44";

// The jump-the-columns game (both controller designs with their column components, on the
// named sound table) and the walk-the-path game on the lesson template.
void Register(engine::Registry& registry);

} // namespace GameContents::ZentrimCompany_sequencing_f714eb44
