#pragma once
#include "engine/core/Registry.h"

namespace GameContents::DynamicItemsShelf {

// Registers the shelf controller and its stage under the module's prefix.
void RegisterShelf(engine::Registry::Module& module);
// Registers the controller in its long-list form as "GameControllerWithDynamicList".
void RegisterDynamicList(engine::Registry::Module& module);

} // namespace GameContents::DynamicItemsShelf
