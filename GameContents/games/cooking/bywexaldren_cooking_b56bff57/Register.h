#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::bywexaldren_cooking_b56bff57 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "bywexaldren_cooking_b56bff57";

// The cooking kit's food-assembly games (burger, pizza) in the containers form: the plate
// shrinks away with its ingredient, the food shows it in the container its picture names.
void Register(engine::Registry& registry);

} // namespace GameContents::bywexaldren_cooking_b56bff57
