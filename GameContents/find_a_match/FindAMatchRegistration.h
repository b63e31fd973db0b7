#pragma once
#include "GameContents/toolkit/core/ModuleContext.h"

#include "engine/core/Registry.h"

#include <memory>
#include <string>

namespace GameContents::FindAMatch {

// Registers the find-a-match family's component types bound to a module's context, each named
// `typePrefix` + its class name; the names in the profile's `notCarried` are left out.
void RegisterFamily(engine::Registry& registry, const std::shared_ptr<Toolkit::ModuleContext>& context,
                    const std::string& typePrefix);

} // namespace GameContents::FindAMatch
