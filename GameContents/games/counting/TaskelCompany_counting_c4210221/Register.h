#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::TaskelCompany_counting_c4210221 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "TaskelCompany_counting_c4210221";

// The kit in its full form, and per scene the controller, counted object, card and slot bound
// to the scene's row ("Numbers111.FruitController").
void Register(engine::Registry& registry);

} // namespace GameContents::TaskelCompany_counting_c4210221
