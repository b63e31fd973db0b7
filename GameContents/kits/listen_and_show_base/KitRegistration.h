#pragma once
#include "engine/core/Registry.h"

namespace GameContents::ListenAndShow {

// The hint hand, the shell hooks (with the answer click's method), the answer button and the
// picture entries, under the module's prefix.
// A game with an answer button of its own leaves `withButton` off.
void RegisterBase(engine::Registry::Module& module, bool withButton = true);

} // namespace GameContents::ListenAndShow
