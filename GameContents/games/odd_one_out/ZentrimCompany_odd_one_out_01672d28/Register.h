#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::ZentrimCompany_odd_one_out_01672d28 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "ZentrimCompany_odd_one_out_01672d28";

// The conveyor odd-one-out game: its four-channel sound manager and its controller.
void Register(engine::Registry& registry);

} // namespace GameContents::ZentrimCompany_odd_one_out_01672d28
