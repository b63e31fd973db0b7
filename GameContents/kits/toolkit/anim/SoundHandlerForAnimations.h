#pragma once
#include "GameContents/kits/toolkit/core/ToolkitBehaviour.h"

#include "engine/audio/AudioClip.h"
#include "engine/ui/Button.h"

#include <vector>

namespace GameContents::Toolkit {

// Sounds that animation and scene events play by index.
class SoundHandlerForAnimations : public ToolkitBehaviour {
public:
    std::vector<engine::AudioClipPtr> clips;
    int DelayMilliseconds = 0;
    // The button (its own object's when unset) takes no press while a delayed sound holds.
    bool blockButton = false;
    bool blocked = false;
    engine::Ref<engine::Button> button;

    template <class V>
    void Fields(V& v)
    {
        v("clips", clips)("DelayMilliseconds", DelayMilliseconds)("blockButton", blockButton)("button", button);
    }

    // In modules whose profile says so, a clip whose last sound still plays is not started again.
    void Sound(int id);
    // Calls within `DelayMilliseconds` of a play are ignored.
    void SoundWithDelay(int id);

private:
    engine::Routine DelayedSound(int id);
    // The sound code last started for each clip index; kNone for none. Rebuilt, forgetting every
    // code, when the number of clips changes.
    static constexpr int kNone = -1111;
    std::vector<int> _id;
    engine::AudioClipPtr ClipAt(int id) const;
};

// Plays its music when enabled: volume 1, looping, kept across scene loads; or, in modules
// whose profile says so, a looping sound that stops when it is disabled.
class BackgroundMusic : public ToolkitBehaviour {
public:
    engine::AudioClipPtr music;
    // Plays `music` as a looping sound that this object's disable stops (also where the
    // module's profile does not ask for that of every BackgroundMusic).
    bool isSound = false;

    template <class V>
    void Fields(V& v)
    {
        v("music", music)("isSound", isSound);
    }

    int SoundId() const { return id; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int id = -1111;
};

} // namespace GameContents::Toolkit
