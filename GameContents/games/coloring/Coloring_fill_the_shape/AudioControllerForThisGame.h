#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

#include <vector>

namespace GameContents::Coloring_fill_the_shape {

// The game's clips, on the controller's object.
class AudioControllerForThisGame : public engine::Behaviour {
public:
    engine::AudioClipPtr intro, outro;
    std::vector<engine::AudioClipPtr> roundTasks;
    engine::AudioClipPtr getColor, right, wrong, disappear, appear, bg;

    template <class V>
    void Fields(V& v)
    {
        v("intro", intro)("outro", outro)("roundTasks", roundTasks)("getColor", getColor)("right", right)(
            "wrong", wrong)("disappear", disappear)("appear", appear)("bg", bg);
    }

    // The task voice of a round; none past the list.
    engine::AudioClipPtr Task(int round) const
    {
        return round >= 0 && round < int(roundTasks.size()) ? roundTasks[size_t(round)] : nullptr;
    }
};

} // namespace GameContents::Coloring_fill_the_shape
