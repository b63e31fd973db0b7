#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::ZentrimCompany_odd_one_out_55c9d88a {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "ZentrimCompany_odd_one_out_55c9d88a";

// The three-rounds odd-one-out game: its four-channel sound manager and its controller.
void Register(engine::Registry& registry);

} // namespace GameContents::ZentrimCompany_odd_one_out_55c9d88a
