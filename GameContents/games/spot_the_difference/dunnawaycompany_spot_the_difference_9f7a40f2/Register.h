#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::dunnawaycompany_spot_the_difference_9f7a40f2 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "dunnawaycompany_spot_the_difference_9f7a40f2";

// The professions game: the picture that belongs to a profession dragged onto its scene.
void Register(engine::Registry& registry);

} // namespace GameContents::dunnawaycompany_spot_the_difference_9f7a40f2
