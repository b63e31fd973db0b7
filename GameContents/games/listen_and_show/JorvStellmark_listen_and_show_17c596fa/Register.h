#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::JorvStellmark_listen_and_show_17c596fa {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "JorvStellmark_listen_and_show_17c596fa";

// The base's hint hand and shell hooks with the body game's and the face game's roots.
void Register(engine::Registry& registry);

} // namespace GameContents::JorvStellmark_listen_and_show_17c596fa
