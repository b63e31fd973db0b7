#include "CentredPress.h"

#include "GameContents/kits/toolkit/core/KitRegistration.h"
#include "protocol/GameTemplateData.h"

#include "engine/assets/AssetTypes.h"
#include "engine/core/Registry.h"

namespace GameContents::ToolkitCentredTap {

void Register(engine::Registry& registry)
{
    Toolkit::ToolkitProfile profile;
    profile.name = "toolkit_centred_tap";
    // The scene hands the presses to the items (CentredPress), not the items' own buttons.
    profile.tap.itemButtonInput = false;
    auto context = Toolkit::RegisterKit(registry, std::move(profile), "ToolkitCentredTap.");
    Toolkit::RegisterBound<CentredPress>(registry, context, "ToolkitCentredTap.CentredPress");
    engine::AssetTypes::RegisterDataAsset<GameTemplateData>("GameTemplateData");
}

} // namespace GameContents::ToolkitCentredTap
