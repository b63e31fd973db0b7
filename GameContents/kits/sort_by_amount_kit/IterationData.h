#pragma once
#include "engine/audio/AudioClip.h"

namespace GameContents::SortByAmountKit {

// The voices of one iteration: its task and the praise when it is complete. The third type's
// records also carry an intro voice, which no game reads.
struct IterationData {
    engine::AudioClipPtr _task;
    engine::AudioClipPtr _compliment;
    engine::AudioClipPtr _intro = nullptr;

    const engine::AudioClipPtr& Intro() const { return _intro; }
    const engine::AudioClipPtr& Task() const { return _task; }
    const engine::AudioClipPtr& Compliment() const { return _compliment; }

    template <class V>
    void Fields(V& v)
    {
        v("_intro", _intro)("_task", _task)("_compliment", _compliment);
    }
};

} // namespace GameContents::SortByAmountKit
