#pragma once
#include "engine/core/Registry.h"

namespace GameContents::LantorixKit {

// The kit's components under the module's prefix: the stage runner in both forms, the pointing
// hand in each game's form, the catching scenes' sounds (as "SoundsManager"), the particle
// emitter, the bee scene and the pipe chain; and the skeleton state behaviour.
void RegisterKit(engine::Registry::Module& module);

} // namespace GameContents::LantorixKit
