#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::dunnawaycompany_sequencing_f9727a5a {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "dunnawaycompany_sequencing_f9727a5a";

// The number-ordering game: number cards dragged onto the slots that show their numbers.
void Register(engine::Registry& registry);

} // namespace GameContents::dunnawaycompany_sequencing_f9727a5a
