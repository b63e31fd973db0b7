#pragma once
#include "GameContents/kits/toolkit/core/ModuleContext.h"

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

} // namespace GameContents::SortByTypeKit
