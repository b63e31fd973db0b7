#pragma once
#include "engine/core/Registry.h"

namespace GameContents::BoardGameKit {

// The snakes-and-ladders game's types under the module's prefix, with the idle hand in its list
// form and the pool; `plainForm` is the module without the voice helper.
void RegisterSnakes(engine::Registry::Module& module, bool plainForm);

} // namespace GameContents::BoardGameKit
