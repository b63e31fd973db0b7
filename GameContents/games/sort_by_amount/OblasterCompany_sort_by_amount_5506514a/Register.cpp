/*
 * Registers the shared sort-by-amount kit twice under one module prefix, each time with another
 * profile.
 */
#include "GameContents/games/sort_by_amount/OblasterCompany_sort_by_amount_5506514a/Register.h"

#include "GameContents/kits/sort_by_amount_kit/GameController.h"
#include "GameContents/kits/sort_by_amount_kit/KitRegistration.h"

#include "engine/core/Registry.h"

namespace GameContents::OblasterCompany_sort_by_amount_5506514a {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    SortByAmountKit::RegisterKit(module, SortByAmountKit::TypeOneProfile());
    // The explicit name keeps this controller apart from the one registered just before in the
    // same module.
    SortByAmountKit::RegisterKit(module, SortByAmountKit::SportProfile(), "GameController_Sport13");
}

} // namespace GameContents::OblasterCompany_sort_by_amount_5506514a
