#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::byWexAldren_cooking_394f5f5c {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "byWexAldren_cooking_394f5f5c";

// The cooking kit's food-assembly games (burger, pizza) in the reference form.
void Register(engine::Registry& registry);

} // namespace GameContents::byWexAldren_cooking_394f5f5c
