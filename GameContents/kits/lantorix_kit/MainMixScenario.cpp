/*
 * Runs a list of stages one after another, with a fade to black and back between them. The first
 * stage starts without a fade; after that an `OnRoundEnded` call moves `currentID` on by one, the
 * next stage is prepared while the screen is black and starts once the picture is back. The
 * delayed steps read `currentID` again when they run, so it must not change during a fade, or a
 * stage would start unprepared.
 */
#include "GameContents/kits/lantorix_kit/MainMixScenario.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TargetTweens.h"
#include "protocol/GameEventManager.h"

namespace GameContents::LantorixKit {

void MainMixScenario::Start()
{
    // Appended behind whatever `stagesList` already holds, so stages listed there play first.
    for (auto* stage : {&_firstStage, &_secoundStage, &thirScenario, &fourthScenario, &fifthScenario, &sixthScenario})
        if (*stage) stagesList.push_back(*stage);
    for (int i = 0; i < StageCount(); ++i)
        if (!StageAt(i)) engine::Log::Warning("[MainMixScenario] stage " + std::to_string(i) + " is no stage; it is skipped");
    PrepareNextRound(true);
}

IStage* MainMixScenario::StageAt(int index) const
{
    if (index < 0 || index >= StageCount()) return nullptr;
    return dynamic_cast<IStage*>(stagesList[std::size_t(index)].Get());
}

void MainMixScenario::HideButtonRepetition()
{
    GameEventManager::TriggerHideButtonRepetition();
    GameEventManager::TriggerShowIconMegafone();
}

void MainMixScenario::PrepareNextRound(bool skipFade)
{
    // The level form passes this test, because its end scene is shown later, behind the black.
    // With six stages the story form finishes at `currentID` 6, and `_finished` keeps a repeated
    // call from raising the event again.
    if (!levelForm && currentID >= StageCount()) {
        if (_finished) return;
        _finished = true;
        GameEventManager::TriggerFinish();
        return;
    }
    if (skipFade) {
        if (auto* stage = StageAt(currentID)) {
            stage->PrepareStage();
            _lastStage = stagesList[std::size_t(currentID)]->GetSceneObject();
            stage->StartStage();
        }
        return;
    }
    auto* black = blackScreen.Get();
    if (!black) {
        // Without a black screen the stages follow one another at once.
        PrepareBehindBlack();
        if (currentID < StageCount()) StartNextRound();
        return;
    }
    engine::Ref<MainMixScenario> self = this;
    engine::DOFade(blackScreen, 1.0f, fadeSeconds).OnComplete([self] {
        auto* runner = self.Get();
        if (!runner) return;
        runner->PrepareBehindBlack();
        engine::DOFade(runner->blackScreen, 0.0f, runner->fadeSeconds).OnComplete([self] {
            auto* r = self.Get();
            if (r && r->currentID < r->StageCount()) r->StartNextRound();
        });
    });
}

void MainMixScenario::PrepareBehindBlack()
{
    // `_lastStage` still names the level just played; it has to be hidden before the reference is
    // overwritten below.
    if (levelForm)
        if (auto* last = _lastStage.Get()) last->SetActive(false);
    if (currentID < StageCount()) {
        if (auto* stage = StageAt(currentID)) {
            stage->PrepareStage();
            _lastStage = stagesList[std::size_t(currentID)]->GetSceneObject();
        }
    } else if (levelForm) {
        if (auto* end = endLevel.Get()) end->SetActive(true);
        else engine::Log::Warning("[MainMixTypeScenario] no end scene after the last level");
    }
}

void MainMixScenario::StartNextRound()
{
    if (auto* stage = StageAt(currentID)) stage->StartStage();
}

void MainMixScenario::OnRoundEnded()
{
    ++currentID;
    PrepareNextRound(false);
}

} // namespace GameContents::LantorixKit
