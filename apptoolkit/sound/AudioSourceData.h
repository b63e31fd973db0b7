#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"

namespace KernUtils::SoundManager::Audio {

// One clip the controller started.
struct AudioSourceData {
    engine::Ref<engine::AudioSource> Source;
    int AudioCode = 0;
    bool IsMusic = false;
    bool Is3Dsound = false;
    // The place last asked for a 3D effect; (1, 1, 1) for the other kinds.
    engine::Vector3 SourceRequestedPos{1, 1, 1};
    // The caller's proportion of the channel volume, 0 to 1.
    float RequestedVolume = 1;
    // Paused through the controller.
    bool OnPause = false;
    // The 3D effect's own object.
    engine::Ref<engine::Transform> CachedTransform;
};

} // namespace KernUtils::SoundManager::Audio
