#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::bywexaldren_cooking_e8bcacd0 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "bywexaldren_cooking_e8bcacd0";

// The cooking kit's food-assembly games (burger, pizza) in the snapped form: an item goes into
// the food as soon as the finger brings it over the open layer.
void Register(engine::Registry& registry);

} // namespace GameContents::bywexaldren_cooking_e8bcacd0
