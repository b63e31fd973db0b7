/*
 * Registers the kit under the module's prefix, then the module's own components with the context
 * the kit returns, and last the template data asset.
 */
#include "PairsGameElement.h"
#include "SamplePairController.h"
#include "SamplePieceActivator.h"

#include "GameContents/kits/toolkit/core/KitRegistration.h"
#include "protocol/GameTemplateData.h"

#include "engine/assets/AssetTypes.h"
#include "engine/core/Registry.h"

namespace GameContents::ToolkitDragPairs {

void Register(engine::Registry& registry)
{
    Toolkit::ToolkitProfile profile;
    profile.name = "toolkit_drag_pairs";
    // The profile is moved away here, so its fields must be set before this call; the bound
    // registrations below need the context it returns.
    auto context = Toolkit::RegisterKit(registry, std::move(profile), "ToolkitDragPairs.");
    Toolkit::RegisterBound<SamplePairController>(registry, context, "ToolkitDragPairs.SamplePairController");
    Toolkit::RegisterBound<SamplePieceActivator>(registry, context, "ToolkitDragPairs.SamplePieceActivator");
    Toolkit::RegisterBound<PairsGameElement>(registry, context, "ToolkitDragPairs.PairsGameElement");
    engine::AssetTypes::RegisterDataAsset<GameTemplateData>("GameTemplateData");
}

} // namespace GameContents::ToolkitDragPairs
