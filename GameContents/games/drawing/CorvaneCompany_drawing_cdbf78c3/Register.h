#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::CorvaneCompany_drawing_cdbf78c3 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "CorvaneCompany_drawing_cdbf78c3";

// The paint-book kit as the drawing book with a gallery of fifteen pictures, each saved and shown again under a fresh board.
void Register(engine::Registry& registry);

} // namespace GameContents::CorvaneCompany_drawing_cdbf78c3
