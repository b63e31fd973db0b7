#pragma once
#include "engine/core/Registry.h"

namespace GameContents::Tracing {

// The stroke engine's data assets ("Tracing.MainConfig", "Tracing.CharacterConfig") and its
// authoring preview component, under the module's prefix.
void RegisterFamily(engine::Registry::Module& module);

} // namespace GameContents::Tracing
