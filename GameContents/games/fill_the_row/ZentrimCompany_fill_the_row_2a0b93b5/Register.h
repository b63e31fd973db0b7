#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::ZentrimCompany_fill_the_row_2a0b93b5 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "ZentrimCompany_fill_the_row_2a0b93b5";

// The numbers on a shelf: its four-channel sound manager, its controller and the targets' marker.
void Register(engine::Registry& registry);

} // namespace GameContents::ZentrimCompany_fill_the_row_2a0b93b5
