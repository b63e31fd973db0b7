/*
 * Registers the kit's components for one module, so several modules can use the same classes under
 * their own prefixes.
 */
#include "GameContents/sort_by_type_kit/KitRegistration.h"

#include "GameContents/catch_base/Parts.h"
#include "GameContents/catch_base/Pool.h"
#include "GameContents/counting_kit/HintHand.h"
#include "GameContents/sort_by_type_kit/ItemDragView.h"
#include "GameContents/sort_by_type_kit/SlotGrid.h"
#include "GameContents/sort_by_type_kit/SlotView.h"
#include "GameContents/toolkit/core/KitRegistration.h"
#include "GameContents/toolkit/pairs/ZOrderHandler.h"

namespace GameContents::SortByTypeKit {

void RegisterKit(engine::Registry& registry, const std::shared_ptr<Toolkit::ModuleContext>& context,
                 const std::string& prefix)
{
    // ItemDragView and SlotView read their settings through Context(), so they are registered
    // together with the module's context. The full name is spelled out here: a prefix of "Game"
    // gives "Game.SlotView".
    Toolkit::RegisterBound<ItemDragView>(registry, context, prefix + ".ItemDragView");
    Toolkit::RegisterBound<SlotView>(registry, context, prefix + ".SlotView");
    Toolkit::RegisterBound<SlotGrid>(registry, context, prefix + ".SlotGrid");
    Toolkit::RegisterBound<Toolkit::ZOrderHandler>(registry, context, prefix + ".ZOrderHandler");
    auto module = registry.ForModule(prefix);
    // These are registered without the context, and ForModule already has the prefix, so only the
    // short name is given. HintTap goes by "Hint", not by its class name.
    module.RegisterComponent<CatchBase::Pool>("Pool");
    module.RegisterComponent<CatchBase::HintController>("HintController");
    module.RegisterComponent<CountingKit::HintTap>("Hint");
}

} // namespace GameContents::SortByTypeKit
