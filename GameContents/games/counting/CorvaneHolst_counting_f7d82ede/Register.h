#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::CorvaneHolst_counting_f7d82ede {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "CorvaneHolst_counting_f7d82ede";

// The stones counting game with the counting kit's repeating tap hand.
void Register(engine::Registry& registry);

} // namespace GameContents::CorvaneHolst_counting_f7d82ede
