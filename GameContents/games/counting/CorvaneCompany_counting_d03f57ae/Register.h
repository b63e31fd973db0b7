#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::CorvaneCompany_counting_d03f57ae {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "CorvaneCompany_counting_d03f57ae";

// The fences counting game with the counting kit's repeating tap hand.
void Register(engine::Registry& registry);

} // namespace GameContents::CorvaneCompany_counting_d03f57ae
