#pragma once
#include "GameContents/kits/sort_by_color/SortByColorPairBase.h"

#include "GameContents/kits/toolkit/cloud/BaseCloudController.h"

#include <vector>

namespace GameContents::SortByColor {

// The sort-by-colour pairs: each pair's start voice is queued while its holes rise; at its end
// the queue is cleared and its end voice (or a compliment) plays before the pieces fade.
class SortByColorGamePair : public SortByColorPairBase {
public:
    bool waitEndOfTask = false;
    bool useCompliments = false;
    std::vector<engine::AudioClipPtr> tasksStart; // by the pair's index in its group
    std::vector<engine::AudioClipPtr> tasksEnd;   // by the pair's index in its group
    bool onlyFirstTaskSave = false;
    // Shows the pair's cloud by its index in its group while the pair plays; none shows no cloud.
    engine::Ref<Toolkit::BaseCloudController> cloudController;

    template <class V>
    void Fields(V& v)
    {
        SortByColorPairBase::Fields(v);
        v("waitEndOfTask", waitEndOfTask)("useCompliments", useCompliments)("tasksStart", tasksStart)(
            "tasksEnd", tasksEnd)("onlyFirstTaskSave", onlyFirstTaskSave)("cloudController", cloudController);
    }

protected:
    engine::Routine TakeNewGamePair() override;
    engine::Routine ActionBeforeEndStageAsync() override;
    // Not run in this game's flow (its own TakeNewGamePair starts each pair).
    engine::Routine ActionBeforeStartStageAsync() override;
    virtual engine::Routine InnerTakeNewGamePair();
    // Queues the pair's start voice, when it has one, and shows its cloud; the end hides it.
    void QueueStartVoice();
    void QueueEndVoice();
};

} // namespace GameContents::SortByColor
