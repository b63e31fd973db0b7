#include "GameContents/dynamic_items_shelf/ShelfRegistration.h"

#include "GameContents/dynamic_items_shelf/GameControllerDynamicItems.h"
#include "GameContents/dynamic_items_shelf/Number.h"

namespace GameContents::DynamicItemsShelf {

void RegisterShelf(engine::Registry::Module& module)
{
    module.RegisterComponent<GameControllerDynamicItems>("GameControllerDynamicItems");
    module.RegisterComponent<Number>("Number");
}

} // namespace GameContents::DynamicItemsShelf
