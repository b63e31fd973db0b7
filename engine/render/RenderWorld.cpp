/*
 * Creating an engine's world installs the render hooks, before anything can register in it.
 */
#include "engine/render/RenderWorld.h"

#include "engine/core/Engine.h"
#include "engine/render/RenderHooks.h"

namespace engine {

RenderWorld::RenderWorld() { InstallRenderHooks(); }

RenderWorld& RenderWorld::Get() { return Engine::Current().Service<RenderWorld>(); }

} // namespace engine
