#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_8ee3e3da/Register.h"

#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_8ee3e3da/Root.h"
#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_8ee3e3da/SecondStage.h"
#include "GameContents/kits/sort_by_type_kit/KitRegistration.h"
#include "GameContents/kits/sort_by_type_kit/SortByTypeSettings.h"
#include "GameContents/kits/toolkit/core/KitRegistration.h"

#include "engine/assets/AssetTypes.h"
#include "engine/core/Registry.h"

namespace GameContents::Drumhollow_sort_by_type_8ee3e3da {

void Register(engine::Registry& registry)
{
    Toolkit::ToolkitProfile profile;
    profile.name = kTypePrefix;
    // Cards of text kinds, judged at their release over the one slot; touching speaks a word.
    SortByTypeKit::SortByTypeSettings settings;
    settings.textIds = true;
    settings.takenOnDragOver = false;
    settings.item = SortByTypeKit::SortByTypeSettings::ItemForm::Card;
    settings.slot = SortByTypeKit::SortByTypeSettings::SlotForm::Single;
    profile.families.Set(settings);
    auto context = Toolkit::ModuleContext::Create(std::move(profile));
    SortByTypeKit::RegisterKit(registry, context, kTypePrefix);
    Toolkit::RegisterBound<Root>(registry, context, kTypePrefix + ".Root");
    Toolkit::RegisterBound<SecondStage>(registry, context, kTypePrefix + ".SecondStage");
    engine::AssetTypes::RegisterDataAsset<Settings>(kTypePrefix + ".Settings");
}

} // namespace GameContents::Drumhollow_sort_by_type_8ee3e3da
