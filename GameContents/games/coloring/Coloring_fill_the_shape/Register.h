#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::Coloring_fill_the_shape {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "Coloring_fill_the_shape";

// Fill the shape: the rounds' controller in its two forms, the pots, the sample points, the wrong
// tap on the picture, the clips and the paint book's adaptive hit spacing (between 10 and 25).
void Register(engine::Registry& registry);

} // namespace GameContents::Coloring_fill_the_shape
