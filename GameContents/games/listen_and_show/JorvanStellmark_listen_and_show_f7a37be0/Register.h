#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::JorvanStellmark_listen_and_show_f7a37be0 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "JorvanStellmark_listen_and_show_f7a37be0";

// The listen-and-show base with the traffic-arrows game's root and arrow buttons.
void Register(engine::Registry& registry);

} // namespace GameContents::JorvanStellmark_listen_and_show_f7a37be0
