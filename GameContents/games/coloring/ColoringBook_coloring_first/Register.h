#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::ColoringBook_coloring_first {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "ColoringBook_coloring_first";

// The paint-book kit as the colouring book that opens on its colouring page and leaves the game by its save control.
void Register(engine::Registry& registry);

} // namespace GameContents::ColoringBook_coloring_first
