#pragma once
#include "GameContents/kits/catch_base/CatchModule.h"

#include "engine/core/Registry.h"

#include <memory>

namespace GameContents::CatchBase {

// Registers the catch kit's components under the module's prefix, every root and stage bound to
// one module record (its voice and its stage form), which is returned. A module that brings its
// own stage and scene entry leaves out the kit's `Root` and `Stage`.
std::shared_ptr<CatchModule> RegisterKit(engine::Registry::Module& module, StageForm form, bool withRootAndStage = true);

} // namespace GameContents::CatchBase
