#pragma once
#include "GameContents/catch_base/CatchModule.h"

#include "engine/core/Registry.h"

#include <memory>

namespace GameContents::CatchBase {

// Registers the catch kit's components under the module's prefix, every root and stage bound to
// one module record (its voice and its stage form), which is returned.
std::shared_ptr<CatchModule> RegisterKit(engine::Registry::Module& module, StageForm form);

} // namespace GameContents::CatchBase
