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
    // Word cards of text kinds, taken by a free word slot as soon as they are dragged over it.
    using Form = SortByTypeKit::SortByTypeSettings;
    auto settings = Form::OfTextKinds(Form::ItemForm::WordCard, Form::SlotForm::Word, true);
    settings.quietHintRestartRemovesHand = true;
    // The attachment hiders act when made and again when enabled, find their skeleton when they
    // need a slot, and write nothing.
    Toolkit::ToolkitProfile profile;
    profile.helpers.attachmentLogLine = false;
    profile.helpers.attachmentFindsSkeleton = true;
    profile.helpers.attachmentActsAtCreation = true;
    auto context = SortByTypeKit::RegisterModule(registry, kTypePrefix, settings, std::move(profile));
    registry.ForModule(kTypePrefix).RegisterComponent<CatchBase::RigboneProvider>("RigboneProvider");
    // The transport's scene content hides and shows its attachments by itself.
    using Toolkit::AttachmentHiderStandart, Toolkit::AttachmentHiderWithFade, Toolkit::AttachmentHiderWithNull,
        Toolkit::SkeletonAttachmentHider;
    VELMORA_REGISTER_BOUND(registry, context, kTypePrefix + ".", AttachmentHiderStandart, AttachmentHiderWithFade,
                           AttachmentHiderWithNull, SkeletonAttachmentHider);
    SortByTypeKit::RegisterGame<Root, Stage, Settings>(registry, context, kTypePrefix, "Stage");
}

} // namespace GameContents::Drumhollow_sort_by_type_c7e0cf2a
