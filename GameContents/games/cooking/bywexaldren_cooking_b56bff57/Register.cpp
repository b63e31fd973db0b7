/*
 * Passes the cooking kit a registry module opened under this game's type prefix and has it
 * register itself in the Containers form.
 */
#include "GameContents/games/cooking/bywexaldren_cooking_b56bff57/Register.h"

#include "GameContents/kits/cooking_kit/KitRegistration.h"

#include "engine/core/Registry.h"

namespace GameContents::bywexaldren_cooking_b56bff57 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    CookingKit::RegisterKit(module, CookingKit::KitForm::Containers);
}

} // namespace GameContents::bywexaldren_cooking_b56bff57
