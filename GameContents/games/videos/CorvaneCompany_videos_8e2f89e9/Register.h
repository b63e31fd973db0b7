#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::CorvaneCompany_videos_8e2f89e9 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "CorvaneCompany_videos_8e2f89e9";

// The video screen's controller and seek bar.
void Register(engine::Registry& registry);

} // namespace GameContents::CorvaneCompany_videos_8e2f89e9
