#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::TaskelCompany_counting_4cda62fe {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "TaskelCompany_counting_4cda62fe";

// The kit in the jungle form and the jungle game's controller, cards and flying objects.
void Register(engine::Registry& registry);

} // namespace GameContents::TaskelCompany_counting_4cda62fe
