#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_pairs/Register.h"

#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_pairs/Root.h"
#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_pairs/SecondStage.h"
#include "GameContents/kits/sort_by_type_kit/KitRegistration.h"
#include "GameContents/kits/sort_by_type_kit/SortByTypeSettings.h"
#include "GameContents/kits/toolkit/core/KitRegistration.h"

#include "engine/assets/AssetTypes.h"
#include "engine/core/Registry.h"

namespace GameContents::Drumhollow_sort_by_type_pairs {

void Register(engine::Registry& registry)
{
    Toolkit::ToolkitProfile profile;
    profile.name = kTypePrefix;
    // Items carrying child figures, of text kinds, taken by their parent figure's slot as soon as
    // they are dragged over it; quick wobbles and flights back, a hand that releases where its
    // move ends.
    SortByTypeKit::SortByTypeSettings settings;
    settings.textIds = true;
    settings.takenOnDragOver = true;
    settings.item = SortByTypeKit::SortByTypeSettings::ItemForm::Figure;
    settings.slot = SortByTypeKit::SortByTypeSettings::SlotForm::Figure;
    settings.wobbleFirst = 0.15f;
    settings.wobbleMiddle = 0.3f;
    settings.wobbleLast = 0.15f;
    settings.returnFlight = 0.3f;
    settings.handReleasesAfterMove = true;
    profile.families.Set(settings);
    auto context = Toolkit::ModuleContext::Create(std::move(profile));
    SortByTypeKit::RegisterKit(registry, context, kTypePrefix);
    Toolkit::RegisterBound<Root>(registry, context, kTypePrefix + ".Root");
    Toolkit::RegisterBound<SecondStage>(registry, context, kTypePrefix + ".SecondStage");
    engine::AssetTypes::RegisterDataAsset<Settings>(kTypePrefix + ".Settings");
}

} // namespace GameContents::Drumhollow_sort_by_type_pairs
