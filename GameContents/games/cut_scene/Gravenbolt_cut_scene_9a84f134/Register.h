#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::Gravenbolt_cut_scene_9a84f134 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "Gravenbolt_cut_scene_9a84f134";

// The cut-scene book: its components and the kits' pieces in its forms.
void Register(engine::Registry& registry);

} // namespace GameContents::Gravenbolt_cut_scene_9a84f134
