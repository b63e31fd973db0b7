#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::CorvaneCompany_tracing_840c8744 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "CorvaneCompany_tracing_840c8744";

// The rooms, their items and the controller; the counting kit's drag hand as `HintController`
// and `Hint`, armed with one point as both ends so it taps in place.
void Register(engine::Registry& registry);

} // namespace GameContents::CorvaneCompany_tracing_840c8744
