
#include "GameContents/kits/toolkit/core/KitRegistration.h"
#include "protocol/GameTemplateData.h"

#include "engine/assets/AssetTypes.h"
#include "engine/core/Registry.h"

namespace GameContents::ToolkitSteps {

// The step sample is the kit alone: its scene names the kit's types under the module's prefix.
void Register(engine::Registry& registry)
{
    Toolkit::ToolkitProfile profile;
    profile.name = "toolkit_steps";
    Toolkit::RegisterKit(registry, std::move(profile), "ToolkitSteps.");
    engine::AssetTypes::RegisterDataAsset<GameTemplateData>("GameTemplateData");
}

} // namespace GameContents::ToolkitSteps
