#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_a56b7887/Register.h"

#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_a56b7887/Root.h"
#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_a56b7887/SecondStage.h"
#include "GameContents/kits/puzzle_kit/KitRegistration.h"
#include "GameContents/kits/sort_by_type_kit/KitRegistration.h"
#include "GameContents/kits/sort_by_type_kit/SortByTypeSettings.h"
#include "GameContents/kits/toolkit/core/KitRegistration.h"

#include "engine/assets/AssetTypes.h"
#include "engine/core/Registry.h"

namespace GameContents::Drumhollow_sort_by_type_a56b7887 {

void Register(engine::Registry& registry)
{
    Toolkit::ToolkitProfile profile;
    profile.name = kTypePrefix;
    // Plate items of text kinds, taken as they are dragged over the slot of their kind and
    // jumping into its next free cell; quick wobbles.
    SortByTypeKit::SortByTypeSettings settings;
    settings.textIds = true;
    settings.takenOnDragOver = true;
    settings.item = SortByTypeKit::SortByTypeSettings::ItemForm::Jump;
    settings.slot = SortByTypeKit::SortByTypeSettings::SlotForm::Cell;
    settings.wobbleFirst = 0.15f;
    settings.wobbleMiddle = 0.3f;
    settings.wobbleLast = 0.15f;
    profile.families.Set(settings);
    auto context = Toolkit::ModuleContext::Create(std::move(profile));
    SortByTypeKit::RegisterKit(registry, context, kTypePrefix);
    // The panel's own anchor follows the safe area's right edge.
    auto module = registry.ForModule(kTypePrefix);
    PuzzleKit::RegisterPlainSafeAreaHelper(module);
    Toolkit::RegisterBound<Root>(registry, context, kTypePrefix + ".Root");
    Toolkit::RegisterBound<SecondStage>(registry, context, kTypePrefix + ".SecondStage");
    engine::AssetTypes::RegisterDataAsset<Settings>(kTypePrefix + ".Settings");
}

} // namespace GameContents::Drumhollow_sort_by_type_a56b7887
