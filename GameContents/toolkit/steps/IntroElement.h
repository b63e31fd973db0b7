#pragma once
#include "GameContents/toolkit/runner/GameLogicElementBase.h"

#include "engine/audio/AudioClip.h"

namespace GameContents::Toolkit {

// Plays the intro voice through the module's voice queue. With `waitEndOfAudio` it completes
// when the queue calls back; otherwise after `delayTime` + `delayAfter`.
class IntroElement : public GameLogicElementBase {
public:
    engine::AudioClipPtr introAudio;
    int delayTime = 0;
    int delayAfter = 0;
    bool blockWhilePlaying = true;
    bool waitEndOfAudio = true;

    template <class V>
    void Fields(V& v)
    {
        v("introAudio", introAudio)("delayTime", delayTime)("delayAfter", delayAfter)(
            "blockWhilePlaying", blockWhilePlaying)("waitEndOfAudio", waitEndOfAudio);
    }
    engine::Routine Init() override;

private:
    void Complete();
    bool _completed = false;
};

} // namespace GameContents::Toolkit
