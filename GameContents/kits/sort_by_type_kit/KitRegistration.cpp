/*
 * Makes the kit's components available to a module's scenes under the module's prefix.
 * RegisterModule stores the settings in a profile, builds the context from it and passes both on
 * to RegisterKit, which ties the behaviours to that context and gives the pool and the hint
 * controller factories that apply the settings.
 */
#include "GameContents/kits/sort_by_type_kit/KitRegistration.h"

#include "GameContents/kits/catch_base/Parts.h"
#include "GameContents/kits/catch_base/Pool.h"
#include "GameContents/kits/counting_kit/HintHand.h"
#include "GameContents/kits/sort_by_type_kit/Blocker.h"
#include "GameContents/kits/sort_by_type_kit/ItemDragView.h"
#include "GameContents/kits/sort_by_type_kit/RigboneView.h"
#include "GameContents/kits/sort_by_type_kit/SlotGrid.h"
#include "GameContents/kits/sort_by_type_kit/SlotView.h"
#include "GameContents/kits/sort_by_type_kit/SortByTypeSettings.h"
#include "GameContents/kits/toolkit/core/KitRegistration.h"
#include "GameContents/kits/toolkit/pairs/ZOrderHandler.h"

#include "engine/core/SceneObject.h"

#include <functional>
#include <utility>

namespace GameContents::SortByTypeKit {

// The context must already hold SortByTypeSettings. Bound names are joined with a dot, so the
// prefix "Farm" registers "Farm.SlotView".
void RegisterKit(engine::Registry& registry, const std::shared_ptr<Toolkit::ModuleContext>& context,
                 const std::string& prefix)
{
    Toolkit::RegisterBound<ItemDragView>(registry, context, prefix + ".ItemDragView");
    Toolkit::RegisterBound<SlotView>(registry, context, prefix + ".SlotView");
    Toolkit::RegisterBound<SlotGrid>(registry, context, prefix + ".SlotGrid");
    Toolkit::RegisterBound<Toolkit::ZOrderHandler>(registry, context, prefix + ".ZOrderHandler");
    Toolkit::RegisterBound<Blocker>(registry, context, prefix + ".Blocker");
    const SortByTypeSettings& settings = context->Profile().families.Get<SortByTypeSettings>();
    // Copied into plain flags because the factories below run later, when objects are made, and
    // capture them by value.
    const bool named = settings.namedSpawns, releaseAfterMove = settings.handReleasesAfterMove;
    const bool quietRestart = settings.quietHintRestartRemovesHand;
    auto module = registry.ForModule(prefix);
    module.RegisterComponent<CatchBase::Pool>(
        "Pool", std::function<CatchBase::Pool*(engine::SceneObject&)>([named](engine::SceneObject& obj) {
            auto* pool = obj.AddComponent<CatchBase::Pool>();
            pool->namesSpawns = named;
            return pool;
        }));
    using HintFactory = std::function<CatchBase::HintController*(engine::SceneObject&)>;
    module.RegisterComponent<CatchBase::HintController>(
        "HintController", HintFactory([releaseAfterMove, quietRestart](engine::SceneObject& obj) {
            auto* controller = obj.AddComponent<CatchBase::HintController>();
            controller->releaseAfterMove = releaseAfterMove;
            // One setting drives two opposite flags: with a quiet restart the controller does not
            // log its targets and does remove the hand when enabled.
            controller->logsTargets = !quietRestart;
            controller->enableRemovesHand = quietRestart;
            return controller;
        }));
    module.RegisterComponent<CountingKit::HintTap>("Hint");
    module.RegisterComponent<RigboneView>("RigboneView");
}

std::shared_ptr<Toolkit::ModuleContext> RegisterModule(engine::Registry& registry, const std::string& prefix,
                                                       const SortByTypeSettings& settings,
                                                       Toolkit::ToolkitProfile profile)
{
    profile.name = prefix;
    // Must precede the creation of the context: the profile is moved into it, and RegisterKit
    // reads the settings back from there.
    profile.families.Set(settings);
    auto context = Toolkit::ModuleContext::Create(std::move(profile));
    RegisterKit(registry, context, prefix);
    return context;
}

} // namespace GameContents::SortByTypeKit
