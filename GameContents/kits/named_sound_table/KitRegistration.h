#pragma once
#include "GameContents/kits/named_sound_table/AudioManagerInGame.h"

#include "engine/core/Registry.h"

namespace GameContents::NamedSoundTable {

// Registers the sound table as `AudioManagerInGame` under the module's prefix, in the
// module's form.
void RegisterKit(engine::Registry::Module& module, SoundTableForm form = SoundTableForm::NamedRows);

} // namespace GameContents::NamedSoundTable
