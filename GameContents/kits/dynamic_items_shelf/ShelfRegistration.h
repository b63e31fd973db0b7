#pragma once
#include "engine/core/Registry.h"

namespace GameContents::DynamicItemsShelf {

// Registers the shelf controller and its stage under the module's prefix.
void RegisterShelf(engine::Registry::Module& module);
// Registers the controller in the silhouette shelf's list forms: the long list as
// "GameControllerWithDynamicList" and the bordered one as "GameControllerDynamicItems".
void RegisterShelfLists(engine::Registry::Module& module);

} // namespace GameContents::DynamicItemsShelf
