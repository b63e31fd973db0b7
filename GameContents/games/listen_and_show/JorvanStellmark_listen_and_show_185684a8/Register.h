#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::JorvanStellmark_listen_and_show_185684a8 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "JorvanStellmark_listen_and_show_185684a8";

// The listen-and-show base with the bingo game's root, cells, cards and end animation.
void Register(engine::Registry& registry);

} // namespace GameContents::JorvanStellmark_listen_and_show_185684a8
