/*
 * Registers the cooking kit's component types by name. One FoodManager class serves several names,
 * and a factory sets the form that tells the games apart.
 */
#include "GameContents/cooking_kit/KitRegistration.h"

#include "GameContents/cooking_kit/FoodManager.h"

#include "engine/assets/AssetTypes.h"
#include "engine/core/SceneObject.h"

#include <functional>

namespace GameContents::CookingKit {

namespace {
void RegisterManager(engine::Registry::Module& module, const std::string& name, FoodForm form)
{
    // FoodManager::Fields does not visit `form`, so the registered name is what decides it. The
    // form is captured by value because the factory is called after this function has returned.
    module.RegisterComponent<FoodManager>(name, std::function<FoodManager*(engine::SceneObject&)>([form](engine::SceneObject& obj) {
                                              auto* manager = obj.AddComponent<FoodManager>();
                                              manager->form = form;
                                              return manager;
                                          }));
}
} // namespace

void RegisterKit(engine::Registry::Module& module)
{
    module.RegisterComponent<AudioPlayer>("AudioPlayer");
    module.RegisterComponent<DragAndDropItem>("DragAndDropItem");
    module.RegisterComponent<DropSlot>("DropSlot");
    module.RegisterComponent<Tutorial>("Tutorial");
    RegisterManager(module, "BurgerManager", FoodForm::Burger);
    RegisterManager(module, "PizzaManager", FoodForm::Pizza);
    RegisterManager(module, "LemonadeManager", FoodForm::Lemonade);
}

} // namespace GameContents::CookingKit
