#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::ZentrimCompany_spot_the_difference_2bf5f661 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "ZentrimCompany_spot_the_difference_2bf5f661";

// Spot the difference: its named sound table, its controller and the difference areas.
void Register(engine::Registry& registry);

} // namespace GameContents::ZentrimCompany_spot_the_difference_2bf5f661
