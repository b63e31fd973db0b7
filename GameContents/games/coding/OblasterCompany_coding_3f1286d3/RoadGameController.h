#pragma once
#include "GameContents/games/coding/OblasterCompany_coding_3f1286d3/CodingController.h"
#include "GameContents/games/coding/OblasterCompany_coding_3f1286d3/HintController.h"
#include "GameContents/games/coding/OblasterCompany_coding_3f1286d3/RoadPieces.h"

#include "engine/async/Task.h"
#include "engine/ui/Button.h"

#include <vector>

namespace GameContents::OblasterCompany_coding_3f1286d3 {

struct LevelContainer {
    engine::AudioClipPtr IntroSound, TaskSound, OutroSound;
    engine::Ref<OblasterCompany_coding_3f1286d3::PathBuilderRoad> PathBuilderRoad;
    engine::Ref<engine::SceneObject> LevelUI;
    engine::Ref<engine::Transform> buttonGO;

    template <class V>
    void Fields(V& v)
    {
        v("IntroSound", IntroSound)("TaskSound", TaskSound)("OutroSound", OutroSound)("PathBuilderRoad",
                                                                                      PathBuilderRoad)(
            "LevelUI", LevelUI)("buttonGO", buttonGO);
    }
    bool Valid() const { return PathBuilderRoad && LevelUI; }
};

// The road game: the child lays an arrow on each checkpoint's slot and presses Go; the car
// drives tile by tile, turning at checkpoints whose arrow is right and crashing back to the
// start at the first wrong or missing one. A level ends on its finish tile.
class RoadGameController : public GameControllerBase {
public:
    std::vector<engine::Ref<NumberDragCondition>> directionSlots;
    engine::AudioClipPtr tapGoSound, checkpointSound, finishSound;
    std::vector<LevelContainer> levels;
    std::vector<engine::Ref<RoadController>> roads;
    int currentIndex = 0;

    template <class V>
    void Fields(V& v)
    {
        GameControllerBase::Fields(v);
        v("directionSlots", directionSlots)("tapGoSound", tapGoSound)("checkpointSound", checkpointSound)(
            "finishSound", finishSound)("levels", levels);
    }

    engine::AudioClipPtr TaskLevelSound() const override;
    void PressGoButton(engine::Button* sender);
    engine::Task<> EndGameHandlerAsync();
    HintController::TransformPair OnHintShouldBeShown();
    void RefreshPath();
    void SetActiveLevel(const LevelContainer* level, bool active);
    static void SetLockedDragAndDropSystems(PathBuilderRoad* road, bool locked);
    bool Driving() const { return _driving; }

protected:
    void OnGameAwake() override;
    void OnCodingStart() override;
    void OnCodingDestroy() override;

private:
    const LevelContainer* FirstLevel() const;
    engine::Routine SceneStart();
    engine::Task<> Drive(engine::Ref<engine::Button> sender);
    bool _driving = false;
};

} // namespace GameContents::OblasterCompany_coding_3f1286d3
