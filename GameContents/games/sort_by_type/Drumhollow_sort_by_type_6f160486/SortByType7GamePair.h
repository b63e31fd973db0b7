#pragma once
#include "GameContents/kits/toolkit/pairs/MiniGamePairController.h"

#include "engine/audio/AudioClip.h"

#include <vector>

namespace GameContents::Drumhollow_sort_by_type_6f160486 {

// The sort-by-type stages: a task voice, then the stage's pieces drop in from above one after
// another; the first right drop ends the stage, the end voice plays and the pieces left fly
// back up. The arrival order of every stage is drawn once, when the driver starts.
class SortByType7GamePair : public Toolkit::MiniGamePairController {
public:
    int delayBeforePuzzles = 1000;     // ms: before the first arrival, and before the pieces leave
    float animationDurationPuzzle = 0; // s: an arrival; half of it an exit
    int timeBetweenAnimations = 0;     // ms: after each arrival starts; a third of it after each exit
    std::vector<engine::AudioClipPtr> tasksStart;  // by stage index within the group
    std::vector<engine::AudioClipPtr> tasksEnd;    // by stage index, optional
    std::vector<engine::AudioClipPtr> silentTasks; // by stage index: the repeat button's clip

    template <class V>
    void Fields(V& v)
    {
        MiniGamePairController::Fields(v);
        v("delayBeforePuzzles", delayBeforePuzzles)("animationDurationPuzzle", animationDurationPuzzle)(
            "timeBetweenAnimations", timeBetweenAnimations)("tasksStart", tasksStart)("tasksEnd", tasksEnd)(
            "silentTasks", silentTasks);
    }

    // Replaces the driver's start: no shuffle parameters, the pieces' slots reordered instead.
    void Init(engine::Transform* parentForHolders, engine::Transform* parentForDragables, Toolkit::Callback onComplete);

protected:
    using MiniGamePairController::Init;
    engine::Routine TakeNewGamePair() override;
    engine::Routine InnerTakeNewGamePair();
    engine::Routine ActionBeforeEndStageAsync() override;
    engine::Routine ActionBeforeStartStageAsync() override;

private:
    void ReorderSlots();
};

} // namespace GameContents::Drumhollow_sort_by_type_6f160486
