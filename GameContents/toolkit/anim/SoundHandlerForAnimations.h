#pragma once
#include "GameContents/toolkit/core/ToolkitBehaviour.h"

#include "engine/audio/AudioClip.h"

#include <vector>

namespace GameContents::Toolkit {

// Sounds that animation and scene events play by index.
class SoundHandlerForAnimations : public ToolkitBehaviour {
public:
    std::vector<engine::AudioClipPtr> clips;
    int DelayMilliseconds = 0;
    bool blocked = false;

    template <class V>
    void Fields(V& v)
    {
        v("clips", clips)("DelayMilliseconds", DelayMilliseconds);
    }

    void Sound(int id);
    // Calls within `DelayMilliseconds` of a play are ignored.
    void SoundWithDelay(int id);

private:
    engine::Routine DelayedSound(int id);
    engine::AudioClipPtr ClipAt(int id) const;
};

// Plays its music when enabled: volume 1, looping, kept across scene loads.
class BackgroundMusic : public ToolkitBehaviour {
public:
    engine::AudioClipPtr music;

    template <class V>
    void Fields(V& v)
    {
        v("music", music);
    }

protected:
    void OnEnable() override;
};

} // namespace GameContents::Toolkit
