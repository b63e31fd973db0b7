#pragma once
#include "GameContents/kits/toolkit/runner/GameLogicElementBase.h"

#include "engine/audio/AudioClip.h"

namespace GameContents::Toolkit {

// Plays the intro voice through the module's voice queue. With `waitEndOfAudio` it completes
// when the queue calls back; otherwise after `delayTime` + `delayAfter`. Modules may have it
// queue the voice and go on after the delays, or play the voice itself (the profile's intro).
class IntroElement : public GameLogicElementBase {
public:
    engine::AudioClipPtr introAudio;
    int delayTime = 0;
    int delayAfter = 0;
    bool blockWhilePlaying = true;
    bool waitEndOfAudio = true;
    // The other forms' one flag: the blocker is up during the queued voice, or the step waits
    // for the end of the voice it plays itself.
    bool waitWhilePlaying = false;

    template <class V>
    void Fields(V& v)
    {
        v("introAudio", introAudio)("delayTime", delayTime)("delayAfter", delayAfter)(
            "blockWhilePlaying", blockWhilePlaying)("waitEndOfAudio", waitEndOfAudio)("waitWhilePlaying", waitWhilePlaying);
    }
    engine::Routine Init() override;

private:
    engine::Routine QueueAndWait();
    engine::Routine QueueThenGoOn();
    engine::Routine PlayItself();
    void Complete();
    bool _completed = false;
};

} // namespace GameContents::Toolkit
