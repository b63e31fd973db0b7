#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::TaskelCompany_counting_97ac2683 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "TaskelCompany_counting_97ac2683";

// The kit in the tap-to-count form, and per scene its controller and tap class under the
// scene's names ("Numbers54.AppleController", "Numbers54.AppleTap"), bound to its row; the
// balloon scene's controller, balloon and pump.
void Register(engine::Registry& registry);

} // namespace GameContents::TaskelCompany_counting_97ac2683
