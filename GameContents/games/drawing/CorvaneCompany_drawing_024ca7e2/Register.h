#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::CorvaneCompany_drawing_024ca7e2 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "CorvaneCompany_drawing_024ca7e2";

// The paint-book kit as the drawing book with a gallery of outline pictures, each opened on its outline or on its own drawing.
void Register(engine::Registry& registry);

} // namespace GameContents::CorvaneCompany_drawing_024ca7e2
