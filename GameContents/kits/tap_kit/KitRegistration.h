#pragma once
#include "engine/core/Registry.h"

namespace GameContents::TapKit {

// The kit's data assets (common asset, game configuration, template data) and its blast
// component under the module's prefix.
void RegisterKit(engine::Registry::Module& module);

} // namespace GameContents::TapKit
