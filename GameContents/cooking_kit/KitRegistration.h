#pragma once
#include "engine/core/Registry.h"

namespace GameContents::CookingKit {

// The cooking kit's types under the module's prefix, with the food managers as BurgerManager
// and PizzaManager.
void RegisterKit(engine::Registry::Module& module);

} // namespace GameContents::CookingKit
