/*
 * Adds the shared colour-sorting kit and this game's controller and item to the registry module
 * opened for kTypePrefix, the prefix its scene documents use.
 */
#include "GameContents/games/sort_by_color/VashmereCompany_sort_by_color_9e22d6e9/Register.h"

#include "GameContents/games/sort_by_color/VashmereCompany_sort_by_color_9e22d6e9/ShelfsGameController.h"

#include "GameContents/kits/color_sort_kit/KitRegistration.h"

#include "engine/core/Registry.h"

namespace GameContents::VashmereCompany_sort_by_color_9e22d6e9 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    ColorSortKit::RegisterKit(module);
    VELMORA_REGISTER_COMPONENTS(module, ShelfsGameController, ShelfItem);
}

} // namespace GameContents::VashmereCompany_sort_by_color_9e22d6e9
