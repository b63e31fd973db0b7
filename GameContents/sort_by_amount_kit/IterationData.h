#pragma once
#include "engine/audio/AudioClip.h"

namespace GameContents::SortByAmountKit {

// The voices of one iteration: its task and the praise when it is complete.
struct IterationData {
    engine::AudioClipPtr _task;
    engine::AudioClipPtr _compliment;

    const engine::AudioClipPtr& Task() const { return _task; }
    const engine::AudioClipPtr& Compliment() const { return _compliment; }

    template <class V>
    void Fields(V& v)
    {
        v("_task", _task)("_compliment", _compliment);
    }
};

} // namespace GameContents::SortByAmountKit
