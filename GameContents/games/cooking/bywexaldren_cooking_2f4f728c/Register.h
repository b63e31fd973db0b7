#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::bywexaldren_cooking_2f4f728c {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "bywexaldren_cooking_2f4f728c";

// The mixing-box game (its manager, mixer, boxes, cards, numbers and hint getter) on the
// cooking kit's mixing-box form.
void Register(engine::Registry& registry);

} // namespace GameContents::bywexaldren_cooking_2f4f728c
