#pragma once
#include "GameContents/kits/cooking_kit/CookingKit.h"

#include "engine/core/Registry.h"

namespace GameContents::CookingKit {

// The cooking kit's types under the module's prefix in the module's form, with the food managers
// as BurgerManager, PizzaManager and LemonadeManager.
void RegisterKit(engine::Registry::Module& module, KitForm form = KitForm::Reference);

} // namespace GameContents::CookingKit
