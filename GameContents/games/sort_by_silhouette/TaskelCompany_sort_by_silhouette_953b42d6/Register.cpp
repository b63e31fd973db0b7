/*
 * Makes the letters game's components known to the engine. The kit's letters form and the game's
 * three classes go through one module made with kTypePrefix, so scene documents must name them
 * under that same prefix.
 */
#include "GameContents/games/sort_by_silhouette/TaskelCompany_sort_by_silhouette_953b42d6/Register.h"

#include "GameContents/games/sort_by_silhouette/TaskelCompany_sort_by_silhouette_953b42d6/LetterController.h"
#include "GameContents/games/sort_by_silhouette/TaskelCompany_sort_by_silhouette_953b42d6/LetterDrag.h"
#include "GameContents/games/sort_by_silhouette/TaskelCompany_sort_by_silhouette_953b42d6/LetterSlot.h"

#include "GameContents/kits/counting_kit/KitRegistration.h"

#include "engine/core/Registry.h"

namespace GameContents::TaskelCompany_sort_by_silhouette_953b42d6 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    CountingKit::RegisterKit(module, CountingKit::KitForm::Letters);
    // A further component of this game has to be added to this list to be registered under the
    // prefix.
    VELMORA_REGISTER_COMPONENTS(module, LetterController, LetterDrag, LetterSlot);
}

} // namespace GameContents::TaskelCompany_sort_by_silhouette_953b42d6
