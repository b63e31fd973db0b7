#pragma once

namespace engine {
class Registry;
}

namespace Velmora::DevScenes {

// Names the developer scenes' component types for scene documents.
void RegisterDevScenes(engine::Registry& registry);

} // namespace Velmora::DevScenes
