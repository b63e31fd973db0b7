#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::Drumhollow_platformer_c02eaac0 {

inline const std::string kTypePrefix = "Drumhollow_platformer_c02eaac0";

// The catch game on the catch kit's own stage form.
void Register(engine::Registry& registry);

} // namespace GameContents::Drumhollow_platformer_c02eaac0
