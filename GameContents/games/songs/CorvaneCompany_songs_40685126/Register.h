#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::CorvaneCompany_songs_40685126 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "CorvaneCompany_songs_40685126";

// The falling-notes song: the controller, the notes, the catcher and the counting kit's drag hand.
void Register(engine::Registry& registry);

} // namespace GameContents::CorvaneCompany_songs_40685126
