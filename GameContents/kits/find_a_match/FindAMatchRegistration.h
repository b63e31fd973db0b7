#pragma once
#include "GameContents/kits/toolkit/core/ModuleContext.h"
#include "GameContents/kits/toolkit/core/ToolkitProfile.h"

#include "engine/core/Registry.h"

#include <memory>
#include <string>

namespace GameContents::FindAMatch {

// Registers the find-a-match family's component types bound to a module's context, each named
// `typePrefix` + its class name; the names in the profile's `notCarried` are left out.
void RegisterFamily(engine::Registry& registry, const std::shared_ptr<Toolkit::ModuleContext>& context,
                    const std::string& typePrefix);

// The later revision of the find-a-match code base, as the modules of the fourth and fifth groups
// carry it: tap items take the taps the scene wires to them, the standard handler leaves the
// hints running and a wrong tap frees the lock at once; a stop reaches a sound whatever its state;
// a silent return tells the drag layer once the piece is back, before its release animation.
Toolkit::ToolkitProfile LaterRevisionProfile(const std::string& name);

} // namespace GameContents::FindAMatch
