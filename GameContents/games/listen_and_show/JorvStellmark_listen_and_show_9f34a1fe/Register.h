#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::JorvStellmark_listen_and_show_9f34a1fe {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "JorvStellmark_listen_and_show_9f34a1fe";

// The listen-and-show base with the animal-figures game's root and figure buttons.
void Register(engine::Registry& registry);

} // namespace GameContents::JorvStellmark_listen_and_show_9f34a1fe
