#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::CorvaneCompany_coloring_0cc9b21a {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "CorvaneCompany_coloring_0cc9b21a";

// The paint-book kit as the colouring book that opens on its gallery, keeps a picture per picture and returns to the gallery after a save.
void Register(engine::Registry& registry);

} // namespace GameContents::CorvaneCompany_coloring_0cc9b21a
