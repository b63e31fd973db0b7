/*
 * Drives the quest from the first stage to the finish signal. Start prepares two stages, and each
 * finished stage prepares one more before the canvas slides, so the stage coming into view already
 * exists. Follow ties LevelFinish to the stage in play and Unfollow must release it before
 * currentStage changes. Once the blueprints run out, isGameComplite is set, and the next finished
 * stage leads through Completing to Finish.
 */
#include "GameContents/games/quest/Quest_drag_to_target_e54f403b/GameController.h"

#include "GameContents/games/quest/Quest_drag_to_target_e54f403b/ScrollCanvas.h"
#include "GameContents/games/quest/Quest_drag_to_target_e54f403b/SlegController.h"
#include "GameContents/games/quest/Quest_drag_to_target_e54f403b/Stage.h"

#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "protocol/GameEventManager.h"

#include <string>

namespace GameContents::Quest_drag_to_target_e54f403b {

void GameController::Start()
{
    engine::SoundManager::PlayMusic(bacMysik, 1.0f, true, false);
    auto* canvas = scrollCanvas.Get();
    if (!canvas) {
        engine::Log::Error("[GameController] no ScrollCanvas: the stages cannot be shown");
        return;
    }
    canvas->Init();
    int stages = 0;
    for (auto& level : levels)
        if (level) stages += int(level->stages.size());
    // The flow as it stands reaches its end with two stages or with four and more.
    if (stages == 1 || stages == 3)
        engine::Log::Warning("[GameController] " + std::to_string(stages) +
                             (stages == 1 ? " stage" : " stages") + " in all: the game ends after the last one");
    // One stage to play and one waiting beside it. A quest with a single stage leaves the loop
    // early.
    for (int i = 0; i < 2; ++i)
        if (!SetupNextStage()) break;
    Follow(canvas->GetCurrentStage(0));
    if (auto* stage = currentStage.Get()) stage->StartStage();
    canvas->OnEndMoveCanvas.Add(this, &GameController::InitStage);
    StartRoutine(Starting());
}

// Waits in real time, so a changed time scale does not stretch the pause before the first hint and
// the task voice.
engine::Routine GameController::Starting()
{
    co_await engine::WaitForSecondsRealtime{kStartDelay};
    InitHint();
    PlayTask();
}

// currentLevel only moves forward, past empty and completed levels. A missing blueprint is retried
// on the same level, so the loop relies on GetNextStage moving on.
bool GameController::SetupNextStage()
{
    auto* canvas = scrollCanvas.Get();
    while (currentLevel < int(levels.size())) {
        auto* level = levels[size_t(currentLevel)].Get();
        if (!level || level->IsAllStageComplite()) {
            ++currentLevel;
            continue;
        }
        auto* blueprint = level->GetNextStage();
        if (!blueprint) continue; // a missing blueprint is passed over
        if (canvas) canvas->SetupStage(blueprint);
        return true;
    }
    return false;
}

// The repeat is unsubscribed while the voice plays and subscribed again at its end, so a press
// cannot start a second voice over the first.
void GameController::PlayTask()
{
    _repeat.Unsubscribe();
    StartRoutine(TaskVoice());
}

engine::Routine GameController::TaskVoice()
{
    GameEventManager::TriggerHideButtonRepetition();
    GameEventManager::TriggerShowIconMegafone();
    engine::SoundManager::PlaySound(voiceOver);
    co_await engine::WaitForSeconds{engine::ClipSeconds(voiceOver)};
    GameEventManager::TriggerShowButtonRepetition();
    GameEventManager::TriggerHideIconMegafone();
    _repeat.Subscribe();
}

// A null stage is stored as well, so CurrentStage then returns null and the hint code stays idle.
void GameController::Follow(Stage* stage)
{
    currentStage = stage;
    if (stage) {
        stage->OnFinishStage.Add(this, &GameController::LevelFinish);
        return;
    }
    // Nothing to play: the game ends rather than waiting for good.
    engine::Log::Warning("[GameController] no stage in view: the game ends");
    StartRoutine(Completing());
}

void GameController::Unfollow()
{
    if (auto* stage = currentStage.Get()) stage->OnFinishStage.Remove(this, &GameController::LevelFinish);
}

// Blocks the canvas and releases the played stage first, then picks the ending or the next slide.
// With two stages in all, the first finish finds no blueprint and GameComplite slides to the
// second, whose finish takes the isGameComplite branch.
void GameController::LevelFinish()
{
    auto* canvas = scrollCanvas.Get();
    if (canvas) canvas->Bloked();
    Unfollow();
    if (canvas) canvas->OnEndMoveCanvas.Remove(this, &GameController::InitStage);
    if (isGameComplite) {
        StartRoutine(Completing());
        return;
    }
    // No panel right of the one just played: it was the last stage set up (one stage in all).
    const bool lastInView = !canvas || canvas->panels.empty() ||
                            canvas->panels.back().Get() == (currentStage ? dynamic_cast<engine::RectTransform*>(
                                                                               currentStage->GetTransform())
                                                                         : nullptr);
    // lastInView is worked out before this call, while the panel list still shows the state the
    // played stage ended in.
    if (!SetupNextStage()) {
        if (auto* sled = slegController.Get()) sled->StartMowe();
        if (lastInView) {
            engine::Log::Warning("[GameController] the stage just played was the last one: the game ends");
            isGameComplite = true;
            StartRoutine(Completing());
            return;
        }
        GameComplite();
        return;
    }
    engine::SoundManager::PlaySound(fanfars);
    canvas->MoveNextStage();
    if (auto* sled = slegController.Get()) sled->StartMowe();
    Follow(canvas->GetCurrentStage(1));
}

// The flag is set before the slide, so the finish of the stage followed here ends the game instead
// of looking for another one.
void GameController::GameComplite()
{
    isGameComplite = true;
    auto* canvas = scrollCanvas.Get();
    if (!canvas) return;
    canvas->MoveNextStage(true);
    Follow(canvas->GetCurrentStage(1));
}

engine::Routine GameController::Completing()
{
    // Cut to whole milliseconds: a clip of 2.3456 seconds gives a wait of 2.345. Without a clip
    // the wait is zero.
    const int fanfare = fanfars ? int(fanfars->Length() * 1000) : 0;
    co_await engine::WaitForSecondsRealtime{float(fanfare) / 1000.0f};
    Finish();
}

// Completing can be started from several places, so the flag makes sure the finish event goes out
// once.
void GameController::Finish()
{
    if (_finished) return;
    _finished = true;
    engine::Log::Info("Game Complite!!!");
    GameEventManager::TriggerFinish();
}

// Removes the handlers on objects that may outlive the controller; removal also runs when Start
// returned early.
void GameController::OnDestroy()
{
    _repeat.Unsubscribe();
    Unfollow();
    if (auto* canvas = scrollCanvas.Get()) canvas->OnEndMoveCanvas.Remove(this, &GameController::InitStage);
}

} // namespace GameContents::Quest_drag_to_target_e54f403b
