#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_50143a50/Register.h"

#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_50143a50/Root.h"
#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_50143a50/SecondStage.h"
#include "GameContents/kits/sort_by_type_kit/KitRegistration.h"
#include "GameContents/kits/sort_by_type_kit/SortByTypeSettings.h"
#include "GameContents/kits/toolkit/core/KitRegistration.h"

#include "engine/assets/AssetTypes.h"
#include "engine/core/Registry.h"

namespace GameContents::Drumhollow_sort_by_type_50143a50 {

void Register(engine::Registry& registry)
{
    Toolkit::ToolkitProfile profile;
    profile.name = kTypePrefix;
    // A released item goes back under its row place at once and flies back below the others.
    profile.drag.endDragReturnsToHolder = true;
    // Plate items of text kinds, judged at their release over a grid container; quick wobbles,
    // items named by spawning order, a hand that releases where its move ends.
    SortByTypeKit::SortByTypeSettings settings;
    settings.textIds = true;
    settings.takenOnDragOver = false;
    settings.item = SortByTypeKit::SortByTypeSettings::ItemForm::Plate;
    settings.slot = SortByTypeKit::SortByTypeSettings::SlotForm::Grid;
    settings.wobbleFirst = 0.15f;
    settings.wobbleMiddle = 0.3f;
    settings.wobbleLast = 0.15f;
    settings.namedSpawns = true;
    settings.handReleasesAfterMove = true;
    profile.families.Set(settings);
    auto context = Toolkit::ModuleContext::Create(std::move(profile));
    SortByTypeKit::RegisterKit(registry, context, kTypePrefix);
    Toolkit::RegisterBound<Root>(registry, context, kTypePrefix + ".Root");
    Toolkit::RegisterBound<SecondStage>(registry, context, kTypePrefix + ".SecondStage");
    engine::AssetTypes::RegisterDataAsset<Settings>(kTypePrefix + ".Settings");
}

} // namespace GameContents::Drumhollow_sort_by_type_50143a50
