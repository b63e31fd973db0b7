#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::ZentrimCompany_odd_one_out_6a42702c {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "ZentrimCompany_odd_one_out_6a42702c";

// Odd one out with letters and pictures: its named sound table and its controller.
void Register(engine::Registry& registry);

} // namespace GameContents::ZentrimCompany_odd_one_out_6a42702c
