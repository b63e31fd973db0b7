#pragma once
#include "engine/audio/AudioClip.h"

#include <string>

namespace PelloMi {

class AudioClipExtension {
public:
    // Loads the packed clip at `name` and does nothing further with it; `clip` is unchanged.
    static void LoadAsyncFetchablesAssets(const engine::AudioClipPtr& clip, const std::string& name);
};

} // namespace PelloMi
