#pragma once

namespace engine {
class Registry;
}

namespace GameContents::IntroductionKit {

// Names the kit's types once for the app ("IntroductionKit.<type>").
void Register(engine::Registry& registry);

} // namespace GameContents::IntroductionKit
