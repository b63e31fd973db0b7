#pragma once

namespace engine {

class Registry;

// Names the video player for scene documents ("VideoPlayer").
void RegisterVideo(Registry& registry);

} // namespace engine
