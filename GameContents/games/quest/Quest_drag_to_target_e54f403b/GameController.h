#pragma once
#include "GameContents/kits/counting_kit/HintControllers.h"
#include "GameContents/kits/counting_kit/RepeatPress.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <vector>

namespace GameContents::Quest_drag_to_target_e54f403b {

class Level;
class Stage;
class ScrollCanvas;
class SlegController;

// The idle hand is the counting kit's dragging hand, armed on two transforms.
using HintController = CountingKit::HintDragController;

// The sled quest's flow: the two first stages, the task voice and its repeat, each stage change
// (fanfare, slide, bounce) and the finish after the last stage.
class GameController : public engine::Behaviour {
public:
    static constexpr float kStartDelay = 2.0f;

    bool isGameComplite = false;
    engine::Ref<Stage> currentStage;
    engine::Ref<ScrollCanvas> scrollCanvas;
    engine::Ref<HintController> hintController;
    engine::Ref<SlegController> slegController;
    std::vector<engine::Ref<Level>> levels;
    engine::AudioClipPtr bacMysik, voiceOver, fanfars;
    int currentLevel = 0;
    engine::Event<> OnHint;

    template <class V>
    void Fields(V& v)
    {
        v("scrollCanvas", scrollCanvas)("hintController", hintController)("slegController", slegController)(
            "levels", levels)("bacMysik", bacMysik)("voiceOver", voiceOver)("fanfars", fanfars);
    }

    Stage* CurrentStage() const { return currentStage.Get(); }
    ScrollCanvas* GetScrollCanvas() const { return scrollCanvas.Get(); }
    HintController* GetHintController() const { return hintController.Get(); }

    void PlayTask();
    void LevelFinish();
    void GameComplite();
    void InitHint() { OnHint.Raise(); }
    void InitStage() { OnHint.Raise(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Starting();
    engine::Routine TaskVoice();
    engine::Routine Completing();
    // Sets up the next blueprint of the levels from `currentLevel` on; false when none is left.
    bool SetupNextStage();
    void Follow(Stage* stage);
    void Unfollow();
    void Finish();

    bool _finished = false;
    CountingKit::RepeatSubscription _repeat{this, &GameController::PlayTask};
};

} // namespace GameContents::Quest_drag_to_target_e54f403b
