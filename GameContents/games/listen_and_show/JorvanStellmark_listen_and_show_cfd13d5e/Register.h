#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::JorvanStellmark_listen_and_show_cfd13d5e {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "JorvanStellmark_listen_and_show_cfd13d5e";

// The listen-and-show base with the shuffled-pictures game's root and picture buttons.
void Register(engine::Registry& registry);

} // namespace GameContents::JorvanStellmark_listen_and_show_cfd13d5e
