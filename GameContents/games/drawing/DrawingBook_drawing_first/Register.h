#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::DrawingBook_drawing_first {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "DrawingBook_drawing_first";

// The paint-book kit as the drawing book of one drawing, named after its book and item, on a board with a frame.
void Register(engine::Registry& registry);

} // namespace GameContents::DrawingBook_drawing_first
