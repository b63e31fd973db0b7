/*
 * Registers the waste game's behaviours and its settings asset under names that start with
 * kTypePrefix. The kit module goes first, because it returns the context that the game's own
 * behaviours are registered with.
 */
#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_a80eefd0/Register.h"

#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_a80eefd0/FirstStage.h"
#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_a80eefd0/Root.h"
#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_a80eefd0/SecondStage.h"
#include "GameContents/kits/sort_by_type_kit/KitRegistration.h"
#include "GameContents/kits/sort_by_type_kit/SortByTypeSettings.h"
#include "GameContents/kits/toolkit/core/KitRegistration.h"

#include "engine/assets/AssetTypes.h"
#include "engine/core/Registry.h"

namespace GameContents::Drumhollow_sort_by_type_a80eefd0 {

void Register(engine::Registry& registry)
{
    // The waste game is the family's reference form.
    auto context = SortByTypeKit::RegisterModule(registry, kTypePrefix, {});
    // The suffixes are plain strings, so renaming a class leaves its registered name as it was.
    // Change the two together only if the data that uses the old name changes too.
    Toolkit::RegisterBound<Root>(registry, context, kTypePrefix + ".Root");
    Toolkit::RegisterBound<FirstStage>(registry, context, kTypePrefix + ".FirstStage");
    Toolkit::RegisterBound<ItemTapView>(registry, context, kTypePrefix + ".ItemTapView");
    Toolkit::RegisterBound<SecondStage>(registry, context, kTypePrefix + ".SecondStage");
    engine::AssetTypes::RegisterDataAsset<TrashSettings>(kTypePrefix + ".TrashSettings");
}

} // namespace GameContents::Drumhollow_sort_by_type_a80eefd0
