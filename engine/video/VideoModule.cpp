/*
 * Enters VideoPlayer as a component type under the name "VideoPlayer" in the given registry.
 */
#include "engine/video/VideoModule.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/video/VideoPlayer.h"

namespace engine {

void RegisterVideo(Registry& registry) { registry.RegisterComponent<VideoPlayer>("VideoPlayer"); }

} // namespace engine
