#pragma once
#include "GameContents/kits/sort_by_type_kit/SortByTypeSettings.h"
#include "GameContents/kits/toolkit/core/ModuleContext.h"
#include "GameContents/kits/toolkit/core/ToolkitProfile.h"

#include "GameContents/kits/toolkit/core/KitRegistration.h"

#include "engine/assets/AssetTypes.h"
#include "engine/core/Registry.h"

#include <memory>
#include <string>

namespace GameContents::SortByTypeKit {

// Registers the family's shared components for one module, each named `prefix` + "." + its
// name and bound to the module's context: the drag piece, the container, its grid, the z-order
// layer, the input blocker and the figure view, and the catch base's pool and hint hand (in the
// forms the module's SortByTypeSettings name: pools naming their spawns, hands releasing after
// their move).
void RegisterKit(engine::Registry& registry, const std::shared_ptr<Toolkit::ModuleContext>& context,
                 const std::string& prefix);

// A module's registration of the family: a context of its own, its profile named `prefix` with
// the module's `settings` in its family slot, and the kit's components on it.
std::shared_ptr<Toolkit::ModuleContext> RegisterModule(engine::Registry& registry, const std::string& prefix,
                                                       const SortByTypeSettings& settings,
                                                       Toolkit::ToolkitProfile profile = {});

// Registers a module's entry, its stage and its settings asset, bound to its context, as
// `prefix` + ".Root", "." + `stageName` and ".Settings".
template <class RootT, class StageT, class SettingsT>
void RegisterGame(engine::Registry& registry, const std::shared_ptr<Toolkit::ModuleContext>& context,
                  const std::string& prefix, const std::string& stageName = "SecondStage")
{
    Toolkit::RegisterBound<RootT>(registry, context, prefix + ".Root");
    Toolkit::RegisterBound<StageT>(registry, context, prefix + "." + stageName);
    engine::AssetTypes::RegisterDataAsset<SettingsT>(prefix + ".Settings");
}

} // namespace GameContents::SortByTypeKit
