/*
 * Hands out a level's stage blueprints in shuffled order and counts a stage's placements up to its
 * delayed finish event.
 */
#include "GameContents/games/quest/Quest_drag_to_target_e54f403b/Stage.h"

#include "GameContents/games/quest/Quest_drag_to_target_e54f403b/DragItem.h"

#include "GameContents/kits/quests/ShuffleList.h"

namespace GameContents::Quest_drag_to_target_e54f403b {

void Level::Awake() { Quests::ShuffleList(stages); }

engine::SceneObject* Level::GetNextStage()
{
    if (IsAllStageComplite()) return nullptr;
    // The index moves on after the read, so it also equals the number of blueprints handed out.
    return stages[size_t(currentStageIndex++)].Get();
}

void Stage::StartStage()
{
    for (auto& item : dragItems)
        if (auto* i = item.Get()) i->StartItem();
}

void Stage::FinishStage() { StartRoutine(Finishing()); }

engine::Routine Stage::Finishing()
{
    co_await engine::WaitForSecondsRealtime{kFinishDelay};
    OnFinishStage.Raise();
}

bool Stage::CompliteIteration()
{
    // Counted before the comparison: with iteracion 2 the first call returns false and the second
    // starts the finish.
    ++iteracionComplite;
    if (iteracionComplite < iteracion) return false;
    FinishStage();
    return true;
}

} // namespace GameContents::Quest_drag_to_target_e54f403b
