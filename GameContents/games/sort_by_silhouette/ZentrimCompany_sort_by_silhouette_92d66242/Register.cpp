/*
 * Takes the registry's view for this module's prefix, then passes that one view to the
 * silhouette-shelf kit for its masked card controllers and to the puzzle kit for its safe-area
 * helper.
 */
#include "GameContents/games/sort_by_silhouette/ZentrimCompany_sort_by_silhouette_92d66242/Register.h"

#include "GameContents/kits/puzzle_kit/KitRegistration.h"
#include "GameContents/kits/silhouette_shelf/KitRegistration.h"

#include "engine/core/Registry.h"

namespace GameContents::ZentrimCompany_sort_by_silhouette_92d66242 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    SilhouetteShelf::RegisterCardControllers(module, SilhouetteShelf::CardModule::Masked);
    PuzzleKit::RegisterSafeAreaHelper(module, 0.4f);
}

} // namespace GameContents::ZentrimCompany_sort_by_silhouette_92d66242
