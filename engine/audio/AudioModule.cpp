/*
 * Ties both audio component classes to registry names, which match the strings their TypeName()
 * returns.
 */
#include "engine/audio/AudioModule.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"

namespace engine {

void RegisterAudio(Registry& r)
{
    r.RegisterComponent<AudioSource>("AudioSource");
    r.RegisterComponent<AudioListener>("AudioListener");
}

} // namespace engine
