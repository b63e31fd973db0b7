#pragma once
#include "GameContents/kits/sort_by_color/SortByColorFamily.h"

#include "GameContents/kits/toolkit/core/ModuleContext.h"

#include "engine/core/Registry.h"

#include <memory>
#include <string>

namespace GameContents::SortByColor {

// Registers the sort-by-colour family's component types (the sort-by-colour and colour drag
// steps, the fish-feed step and the ball shooter) bound to a module's context, each named
// `typePrefix` + its class name, with the module's settings for the family.
void RegisterFamily(engine::Registry& registry, const std::shared_ptr<Toolkit::ModuleContext>& context,
                    const std::string& typePrefix, SortByColorSettings settings = {});

} // namespace GameContents::SortByColor
