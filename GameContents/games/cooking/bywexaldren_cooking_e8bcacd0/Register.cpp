/*
 * Passes the cooking kit a registry module opened under this game's type prefix and selects the
 * Snapped form for it.
 */
#include "GameContents/games/cooking/bywexaldren_cooking_e8bcacd0/Register.h"

#include "GameContents/kits/cooking_kit/KitRegistration.h"

#include "engine/core/Registry.h"

namespace GameContents::bywexaldren_cooking_e8bcacd0 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    CookingKit::RegisterKit(module, CookingKit::KitForm::Snapped);
}

} // namespace GameContents::bywexaldren_cooking_e8bcacd0
