/*
 * Registers the shared sort-by-amount kit under this module's own prefix with the type two
 * profile, so this game adds no controller code of its own here.
 */
#include "GameContents/games/sort_by_amount/OblasterCompany_sort_by_amount_7d9b14a5/Register.h"

#include "GameContents/kits/sort_by_amount_kit/GameController.h"
#include "GameContents/kits/sort_by_amount_kit/KitRegistration.h"

#include "engine/core/Registry.h"

namespace GameContents::OblasterCompany_sort_by_amount_7d9b14a5 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    SortByAmountKit::RegisterKit(module, SortByAmountKit::TypeTwoProfile());
}

} // namespace GameContents::OblasterCompany_sort_by_amount_7d9b14a5
