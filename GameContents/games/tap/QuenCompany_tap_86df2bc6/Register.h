#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::QuenCompany_tap_86df2bc6 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "QuenCompany_tap_86df2bc6";

// The bee toys: the chameleon and bees, the bee and flowers, and the falling flowers catch on the
// studio kit's bee scene and hand; the voices go through the lesson template's voice helper.
void Register(engine::Registry& registry);

} // namespace GameContents::QuenCompany_tap_86df2bc6
