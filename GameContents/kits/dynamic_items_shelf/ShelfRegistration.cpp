/*
 * Makes one controller class available by name in a module's registry. RegisterShelf adds it as it
 * is, next to the stage type, while RegisterShelfLists adds it twice through factories that set a
 * form right after adding the component. The name used to create it therefore picks the form.
 */
#include "GameContents/kits/dynamic_items_shelf/ShelfRegistration.h"

#include "GameContents/kits/dynamic_items_shelf/GameControllerDynamicItems.h"
#include "GameContents/kits/dynamic_items_shelf/Number.h"

#include "engine/core/SceneObject.h"

#include <functional>
#include <utility>

namespace GameContents::DynamicItemsShelf {

void RegisterShelf(engine::Registry::Module& module)
{
    VELMORA_REGISTER_COMPONENTS(module, GameControllerDynamicItems, Number);
}

void RegisterShelfLists(engine::Registry::Module& module)
{
    for (auto [name, form] : {std::pair{"GameControllerWithDynamicList", ShelfForm::DynamicList},
                              std::pair{"GameControllerDynamicItems", ShelfForm::DynamicItems}}) {
        // A plain local copy, since a structured binding cannot be captured by a lambda before
        // C++20.
        const ShelfForm made = form;
        module.RegisterComponent<GameControllerDynamicItems>(
            name, std::function<GameControllerDynamicItems*(engine::SceneObject&)>([made](engine::SceneObject& object) {
                auto* controller = object.AddComponent<GameControllerDynamicItems>();
                controller->SetForm(made);
                return controller;
            }));
    }
}

} // namespace GameContents::DynamicItemsShelf
