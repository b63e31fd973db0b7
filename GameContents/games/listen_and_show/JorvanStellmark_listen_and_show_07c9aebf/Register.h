#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::JorvanStellmark_listen_and_show_07c9aebf {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "JorvanStellmark_listen_and_show_07c9aebf";

// The listen-and-show base with the two-choice game's root and answer buttons.
void Register(engine::Registry& registry);

} // namespace GameContents::JorvanStellmark_listen_and_show_07c9aebf
