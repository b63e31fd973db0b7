#pragma once
#include "engine/core/Registry.h"

namespace GameContents::ListenAndShow {

// The hint hand, the shell hooks (with the answer click's method), the answer button and the
// picture entries, under the module's prefix.
void RegisterBase(engine::Registry::Module& module);

} // namespace GameContents::ListenAndShow
