#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::JorvanStellmark_listen_and_show_cb0131a2 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "JorvanStellmark_listen_and_show_cb0131a2";

// The listen-and-show base with the find-all-matches game's root, buttons and answer entries.
void Register(engine::Registry& registry);

} // namespace GameContents::JorvanStellmark_listen_and_show_cb0131a2
