#pragma once
#include "engine/core/Registry.h"

namespace GameContents::ColorSortKit {

// The kit's components under the module's prefix (the drag pieces, the hand, both hint timers,
// the sound queue and the kit's test scene), and the engine's path component.
void RegisterKit(engine::Registry::Module& module);

} // namespace GameContents::ColorSortKit
