#pragma once

namespace engine {

// Gives the input and interface layers what only the renderer knows: conversions through
// cameras, sprite and texture sizes, font metrics. Process-wide and idempotent; the renderer
// calls it when its first camera, renderer or frame is made, and the app at start-up.
void InstallRenderHooks();

} // namespace engine
