#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::ZentrimCompany_fill_the_row_7d3c7151 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "ZentrimCompany_fill_the_row_7d3c7151";

// Plates and shadows: its four-channel sound manager and its controller.
void Register(engine::Registry& registry);

} // namespace GameContents::ZentrimCompany_fill_the_row_7d3c7151
