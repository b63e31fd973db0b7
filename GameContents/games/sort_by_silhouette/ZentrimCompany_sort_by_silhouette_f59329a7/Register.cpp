/*
 * Takes the registry's view for this module's prefix and lets the silhouette-shelf kit add its
 * round controllers to it in their FunGames variant.
 */
#include "GameContents/games/sort_by_silhouette/ZentrimCompany_sort_by_silhouette_f59329a7/Register.h"

#include "GameContents/kits/silhouette_shelf/KitRegistration.h"

#include "engine/core/Registry.h"

namespace GameContents::ZentrimCompany_sort_by_silhouette_f59329a7 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    SilhouetteShelf::RegisterRoundControllers(module, SilhouetteShelf::RoundModule::FunGames);
}

} // namespace GameContents::ZentrimCompany_sort_by_silhouette_f59329a7
