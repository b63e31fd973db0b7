#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::TaskelCompany_counting_e9fe8490 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "TaskelCompany_counting_e9fe8490";

// The eight plus-minus counter scenes: each scene's controller and buttons bound to its row, the
// countable objects, the fruit scene's gauge, and the counting kit in its jungle form.
void Register(engine::Registry& registry);

} // namespace GameContents::TaskelCompany_counting_e9fe8490
