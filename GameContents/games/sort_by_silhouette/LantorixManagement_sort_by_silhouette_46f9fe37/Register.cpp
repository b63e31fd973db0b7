/*
 * Registers the studio kit's shared types under this module's prefix, then the game's own
 * components and two kit classes under names chosen here.
 */
#include "GameContents/games/sort_by_silhouette/LantorixManagement_sort_by_silhouette_46f9fe37/Register.h"

#include "GameContents/games/sort_by_silhouette/LantorixManagement_sort_by_silhouette_46f9fe37/SortGame.h"
#include "GameContents/kits/counting_kit/HintHand.h"
#include "GameContents/kits/lantorix_kit/KitRegistration.h"

#include "engine/core/Registry.h"

namespace GameContents::LantorixManagement_sort_by_silhouette_46f9fe37 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    LantorixKit::RegisterKit(module);
    VELMORA_REGISTER_COMPONENTS(module, SortGameScenario, SortElmnt, SortFadeElmnt);
    // The class comes from the kit, so its name for scene documents is spelled out without the
    // namespace.
    module.RegisterComponent<LantorixKit::HelperMarrowin>("HelperMarrowin");
    VELMORA_REGISTER_COMPONENTS(module, StarterScriptMarrowin, HintController);
    // Scenes know this class as "Hint", not by its C++ name; changing the string would break the
    // documents that use it.
    module.RegisterComponent<CountingKit::HintDrag>("Hint");
}

} // namespace GameContents::LantorixManagement_sort_by_silhouette_46f9fe37
