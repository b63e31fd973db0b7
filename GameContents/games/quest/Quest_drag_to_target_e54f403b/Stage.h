#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"

#include <vector>

namespace GameContents::Quest_drag_to_target_e54f403b {

class DragItem;
class TargetItem;

// A shuffled list of stage blueprints, handed out one by one.
class Level : public engine::Behaviour {
public:
    int currentStageIndex = 0;
    std::vector<engine::Ref<engine::SceneObject>> stages;
    // Raised only by LevelFinish, which nothing in the flow calls.
    engine::Event<> OnFinishLevel;

    template <class V>
    void Fields(V& v)
    {
        v("stages", stages);
    }

    // The next blueprint, or null when none is left.
    engine::SceneObject* GetNextStage();
    bool IsAllStageComplite() const { return currentStageIndex >= int(stages.size()); }
    void LevelFinish() { OnFinishLevel.Raise(); }

protected:
    void Awake() override;
};

// The root of a stage blueprint: its items, its slots and how many placements finish it.
class Stage : public engine::Behaviour {
public:
    static constexpr float kFinishDelay = 2.0f;

    int iteracionComplite = 0;
    int iteracion = 0;
    std::vector<engine::Ref<DragItem>> dragItems;
    std::vector<engine::Ref<TargetItem>> targetItems;
    engine::Event<> OnFinishStage;

    template <class V>
    void Fields(V& v)
    {
        v("iteracion", iteracion)("dragItems", dragItems)("targetItems", targetItems);
    }

    void StartStage();
    // Raises OnFinishStage 2000 ms later; the caller does not wait.
    void FinishStage();
    // Counts one placement; true (and the finish under way) once the count reaches `iteracion`.
    bool CompliteIteration();

private:
    engine::Routine Finishing();
};

} // namespace GameContents::Quest_drag_to_target_e54f403b
