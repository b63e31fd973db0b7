#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::ZentrimCompany_fill_the_row_41ae5c23 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "ZentrimCompany_fill_the_row_41ae5c23";

// The fill-the-row game: its four-channel sound manager and its controller.
void Register(engine::Registry& registry);

} // namespace GameContents::ZentrimCompany_fill_the_row_41ae5c23
