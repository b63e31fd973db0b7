#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::Plumtide_coloring_b44f1ed6 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "Plumtide_coloring_b44f1ed6";

// Colour by number on the game-controller base: pieces, colour buttons in the looping strip,
// the game's controller and its hand hint.
void Register(engine::Registry& registry);

} // namespace GameContents::Plumtide_coloring_b44f1ed6
