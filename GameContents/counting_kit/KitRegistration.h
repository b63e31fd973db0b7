#pragma once
#include "GameContents/counting_kit/KitForm.h"

#include "engine/core/Registry.h"

namespace GameContents::CountingKit {

// Registers the kit's components under the module's prefix in the module's form: the voice
// player, the megaphone handler, both hint timers and both hands; the tap-to-count and jungle
// modules also name the tap timer and hand `HintController` and `Hint`, and the jungle module
// the handler `MegaphoneController`.
void RegisterKit(engine::Registry::Module& module, KitForm form);

} // namespace GameContents::CountingKit
