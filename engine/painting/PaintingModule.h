#pragma once

namespace engine {

class Registry;

// Names the texture-painting component types for scene documents.
void RegisterPainting(Registry& registry);

} // namespace engine
