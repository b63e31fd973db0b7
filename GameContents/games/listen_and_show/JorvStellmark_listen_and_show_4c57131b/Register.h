#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::JorvStellmark_listen_and_show_4c57131b {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "JorvStellmark_listen_and_show_4c57131b";

// The listen-and-show base and this game's root.
void Register(engine::Registry& registry);

} // namespace GameContents::JorvStellmark_listen_and_show_4c57131b
