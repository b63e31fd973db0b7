/*
 * Registers the counting kit in its jungle form and the game's three components through one module
 * handle made from kTypePrefix, so kit and game types belong to the same module.
 */
#include "GameContents/games/counting/TaskelCompany_counting_4cda62fe/Register.h"

#include "GameContents/games/counting/TaskelCompany_counting_4cda62fe/JungleController.h"

#include "GameContents/kits/counting_kit/KitRegistration.h"

#include "engine/core/Registry.h"

namespace GameContents::TaskelCompany_counting_4cda62fe {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    CountingKit::RegisterKit(module, CountingKit::KitForm::Jungle);
    VELMORA_REGISTER_COMPONENTS(module, JungleController, Number, FlyingObjects);
}

} // namespace GameContents::TaskelCompany_counting_4cda62fe
