#pragma once
#include "GameContents/kits/toolkit/runner/GameLogicElementBase.h"

#include "engine/audio/AudioClip.h"

#include <vector>

namespace GameContents::Toolkit {

// Plays one clip drawn at random (and completes when the play is over); the voice queue also
// draws its compliments from one.
class RandomSoundElement : public GameLogicElementBase {
public:
    std::vector<engine::AudioClipPtr> clips;
    int delayTime = 0;
    bool waitUntilEndOfPlay = false;
    int id = -1;
    bool blocked = false;

    template <class V>
    void Fields(V& v)
    {
        v("clips", clips)("delayTime", delayTime)("waitUntilEndOfPlay", waitUntilEndOfPlay);
    }
    engine::Routine Init() override;

    // Null when there are no clips.
    engine::AudioClipPtr GetRandomAudioClip() const;
    engine::Routine PlayRandom();
    // Plays nothing while a play is in progress.
    engine::Routine PlayRandomAsync();
};

} // namespace GameContents::Toolkit
