/*
 * Asks the audio resources for the clip called `name`; the clip argument is ignored.
 */
#include "apptoolkit/uikit/extensions/AudioClipExtension.h"

#include "engine/audio/AudioResources.h"

namespace PelloMi {

void AudioClipExtension::LoadAsyncFetchablesAssets(const engine::AudioClipPtr&, const std::string& name)
{
    engine::AudioResources::Load(name);
}

} // namespace PelloMi
