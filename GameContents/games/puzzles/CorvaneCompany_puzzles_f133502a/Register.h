#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::CorvaneCompany_puzzles_f133502a {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "CorvaneCompany_puzzles_f133502a";

// The shelf controller, its stages and the safe-area helper.
void Register(engine::Registry& registry);

} // namespace GameContents::CorvaneCompany_puzzles_f133502a
