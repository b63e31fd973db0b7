#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::JorvanStellmark_listen_and_show_0a3c4bbd {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "JorvanStellmark_listen_and_show_0a3c4bbd";

// The listen-and-show base with the picture-table game's root, its table and answer entries.
void Register(engine::Registry& registry);

} // namespace GameContents::JorvanStellmark_listen_and_show_0a3c4bbd
