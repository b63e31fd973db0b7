#pragma once

namespace engine {

class Registry;

// Names the renderer's component types for scene documents ("Camera", "SpriteRenderer"...).
void RegisterRender(Registry& registry);

} // namespace engine
