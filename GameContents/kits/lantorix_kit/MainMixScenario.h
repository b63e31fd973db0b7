#pragma once
#include "GameContents/kits/lantorix_kit/IStage.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"

#include <vector>

namespace GameContents::LantorixKit {

// The stage runner of a mix: the stages in play order, the first started at once, every later
// one prepared behind a black fade. Two forms: the story form finishes the game after the last
// stage; the level form (`MainMixTypeScenario`) hides each level behind the black, fades
// quicker and shows an end scene that finishes the game itself.
class MainMixScenario : public engine::Behaviour {
public:
    engine::Ref<engine::CanvasGroup> blackScreen;
    // The story's six stages, appended in this order when set.
    engine::Ref<engine::Behaviour> _firstStage, _secoundStage, thirScenario, fourthScenario, fifthScenario,
        sixthScenario;
    int currentID = 0;
    std::vector<engine::Ref<engine::Behaviour>> stagesList;
    // The level form's end scene and the level prepared last.
    engine::Ref<engine::SceneObject> endLevel;
    engine::Ref<engine::SceneObject> _lastStage;

    float fadeSeconds = 1.0f;
    bool levelForm = false;

    template <class V>
    void Fields(V& v)
    {
        v("blackScreen", blackScreen)("_firstStage", _firstStage)("_secoundStage", _secoundStage)(
            "thirScenario", thirScenario)("fourthScenario", fourthScenario)("fifthScenario", fifthScenario)(
            "sixthScenario", sixthScenario)("stagesList", stagesList)("endLevel", endLevel)("_lastStage", _lastStage);
    }

    void PrepareNextRound(bool skipFade);
    void StartNextRound();
    void OnRoundEnded();
    // Hides the repeat button and shows the megaphone (a voice begins).
    static void HideButtonRepetition();

    IStage* StageAt(int index) const;
    int StageCount() const { return int(stagesList.size()); }
    bool Finished() const { return _finished; }

protected:
    void Start() override;

private:
    void PrepareBehindBlack();
    bool _finished = false;
};

// The level form: 0.7 s fades, the level hidden behind the black, an end scene after the last.
class MainMixTypeScenario : public MainMixScenario {
public:
    MainMixTypeScenario()
    {
        fadeSeconds = 0.7f;
        levelForm = true;
    }
};

} // namespace GameContents::LantorixKit
