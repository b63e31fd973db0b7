/*
 * Registers the shared kit's components and then this game's controller, doll and item, all
 * through one module handle that carries the type prefix.
 */
#include "GameContents/games/dress_up/VashmereCompany_dress_up_e196be0e/Register.h"

#include "GameContents/games/dress_up/VashmereCompany_dress_up_e196be0e/DressUpController.h"

#include "GameContents/kits/color_sort_kit/KitRegistration.h"

#include "engine/core/Registry.h"

namespace GameContents::VashmereCompany_dress_up_e196be0e {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    ColorSortKit::RegisterKit(module);
    VELMORA_REGISTER_COMPONENTS(module, DressUpController, Doll, Item);
}

} // namespace GameContents::VashmereCompany_dress_up_e196be0e
