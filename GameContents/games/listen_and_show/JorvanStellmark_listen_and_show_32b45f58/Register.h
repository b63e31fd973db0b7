#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::JorvanStellmark_listen_and_show_32b45f58 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "JorvanStellmark_listen_and_show_32b45f58";

// The listen-and-show base with this game's root, picture cards, gift boxes and letter entries.
void Register(engine::Registry& registry);

} // namespace GameContents::JorvanStellmark_listen_and_show_32b45f58
