/*
 * Binds the sound table's component type to its name in a module, the one registration this kit
 * makes.
 */
#include "GameContents/named_sound_table/KitRegistration.h"

#include "GameContents/named_sound_table/AudioManagerInGame.h"

#include "engine/core/SceneObject.h"

namespace GameContents::NamedSoundTable {

void RegisterKit(engine::Registry::Module& module) { module.RegisterComponent<AudioManagerInGame>("AudioManagerInGame"); }

} // namespace GameContents::NamedSoundTable
