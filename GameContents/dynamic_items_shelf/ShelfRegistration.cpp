/*
 * Registers one controller class under two component names, so scenes can ask for either form of
 * the shelf game. The first name uses the plain registration, the second a factory that also picks
 * the form.
 */
#include "GameContents/dynamic_items_shelf/ShelfRegistration.h"

#include "GameContents/dynamic_items_shelf/GameControllerDynamicItems.h"
#include "GameContents/dynamic_items_shelf/Number.h"

#include "engine/core/SceneObject.h"

#include <functional>

namespace GameContents::DynamicItemsShelf {

void RegisterShelf(engine::Registry::Module& module)
{
    module.RegisterComponent<GameControllerDynamicItems>("GameControllerDynamicItems");
    module.RegisterComponent<Number>("Number");
}

void RegisterDynamicList(engine::Registry::Module& module)
{
    module.RegisterComponent<GameControllerDynamicItems>(
        "GameControllerWithDynamicList",
        std::function<GameControllerDynamicItems*(engine::SceneObject&)>([](engine::SceneObject& object) {
            auto* controller = object.AddComponent<GameControllerDynamicItems>();
            // Set before the controller is returned, so whoever asked for this name receives it
            // already in its long-list form.
            controller->SetForm(ShelfForm::DynamicList);
            return controller;
        }));
}

} // namespace GameContents::DynamicItemsShelf
