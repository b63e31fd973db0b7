#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::ZentrimCompany_comparison_fb2d63c4 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "ZentrimCompany_comparison_fb2d63c4";

// The scales game: its four-channel sound manager, its controller, the weights' marker and the
// safe-area helper of its panel.
void Register(engine::Registry& registry);

} // namespace GameContents::ZentrimCompany_comparison_fb2d63c4
