#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::CorvaneCompany_videos_da6258ea {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "CorvaneCompany_videos_da6258ea";

// The video screen's controller and seek bar.
void Register(engine::Registry& registry);

} // namespace GameContents::CorvaneCompany_videos_da6258ea
