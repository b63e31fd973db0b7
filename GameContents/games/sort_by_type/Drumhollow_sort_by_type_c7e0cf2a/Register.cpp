#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_c7e0cf2a/Register.h"

#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_c7e0cf2a/Root.h"
#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_c7e0cf2a/Stage.h"
#include "GameContents/kits/catch_base/Parts.h"
#include "GameContents/kits/sort_by_type_kit/KitRegistration.h"
#include "GameContents/kits/sort_by_type_kit/SortByTypeSettings.h"
#include "GameContents/kits/toolkit/anim/AttachmentHiders.h"
#include "GameContents/kits/toolkit/core/KitRegistration.h"

#include "engine/assets/AssetTypes.h"
#include "engine/core/Registry.h"

namespace GameContents::Drumhollow_sort_by_type_c7e0cf2a {

void Register(engine::Registry& registry)
{
    Toolkit::ToolkitProfile profile;
    profile.name = kTypePrefix;
    // Word cards of text kinds, taken by a free word slot as soon as they are dragged over it.
    SortByTypeKit::SortByTypeSettings settings;
    settings.textIds = true;
    settings.takenOnDragOver = true;
    settings.item = SortByTypeKit::SortByTypeSettings::ItemForm::WordCard;
    settings.slot = SortByTypeKit::SortByTypeSettings::SlotForm::Word;
    profile.families.Set(settings);
    auto context = Toolkit::ModuleContext::Create(std::move(profile));
    SortByTypeKit::RegisterKit(registry, context, kTypePrefix);
    registry.ForModule(kTypePrefix).RegisterComponent<CatchBase::RigboneProvider>("RigboneProvider");
    // The transport's scene content hides and shows its attachments by itself.
    Toolkit::RegisterBound<Toolkit::SkeletonAttachmentHider>(registry, context, kTypePrefix + ".SkeletonAttachmentHider");
    Toolkit::RegisterBound<Root>(registry, context, kTypePrefix + ".Root");
    Toolkit::RegisterBound<Stage>(registry, context, kTypePrefix + ".Stage");
    engine::AssetTypes::RegisterDataAsset<Settings>(kTypePrefix + ".Settings");
}

} // namespace GameContents::Drumhollow_sort_by_type_c7e0cf2a
