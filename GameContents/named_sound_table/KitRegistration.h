#pragma once
#include "engine/core/Registry.h"

namespace GameContents::NamedSoundTable {

// Registers the sound table as `AudioManagerInGame` under the module's prefix.
void RegisterKit(engine::Registry::Module& module);

} // namespace GameContents::NamedSoundTable
