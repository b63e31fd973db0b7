/*
 * Plays the game as a chain of callbacks. RoundsSwitcher starts one RoundController, whose
 * opening, letters and closing report back to it in turn; the last report reaches the switcher,
 * which starts the next round or ends the game. A finished phase or round starts its successor
 * first and hides its own object second. `iterations` picks the round, `iteration` the letter
 * within it.
 */
#include "GameContents/games/tracing/LantorixManagement_tracing_d216cbd2/Rounds.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "protocol/GameEventManager.h"

namespace GameContents::LantorixManagement_tracing_d216cbd2 {

// The wait is the clip's length even if `source` is missing, and `then` still runs, so a silent
// voice does not hold up the round.
engine::Routine PlayVoice(engine::AudioSource* source, engine::AudioClipPtr clip, std::function<void()> then)
{
    GameEventManager::TriggerHideButtonRepetition();
    GameEventManager::TriggerShowIconMegafone();
    if (clip && source) source->PlayOneShot(clip);
    co_await engine::WaitForSeconds{engine::ClipSeconds(clip)};
    GameEventManager::TriggerHideIconMegafone();
    if (then) then();
}

// A missing group still costs its 0.2 s, so the total depends on the list's length alone: five
// entries call `then` after about 1 s, an empty list at once. The list is taken by value because
// the routine outlives the caller's statement.
engine::Routine ShowOrHideObjects(std::vector<engine::Ref<engine::CanvasGroup>> groups, float val, std::function<void()> then)
{
    for (auto& group : groups) {
        if (group) engine::DOFade(group, val, 0.2f);
        co_await engine::WaitForSeconds{0.2f};
    }
    if (then) then();
}

void TrafaretScript::ColorElmnt(int id)
{
    if (id < 0 || id >= int(items.size()) || !items[size_t(id)]) {
        engine::Log::Warning("[TrafaretScript] no stencil cell " + std::to_string(id));
        return;
    }
    engine::DOColor(items[size_t(id)], color, 0.1f);
}

void RoundStarter::StartSubRound(RoundController* controller)
{
    GetSceneObject()->SetActive(true);
    parentController = controller;
    StartRoutine(ShowOrHideObjects(elmnts, 1, nullptr));
    // Runs beside the fade-in started above; the voice's end, not the fade's, moves the phase on,
    // first to the fade-out and then to FinishSubRound.
    StartRoutine(PlayVoice(_audioSource.Get(), introAudio, [this] {
        StartRoutine(ShowOrHideObjects(elmnts, 0, [this] { FinishSubRound(); }));
    }));
}

void RoundStarter::FinishSubRound()
{
    if (parentController) parentController->StartEngine();
    GetSceneObject()->SetActive(false);
}

// The order found here is both the order of tracing and the index of the stencil cell that
// FillLetter colours.
void RoundEngine::Fill() { letters = GetComponentsInChildren<LetterElmnt>(true); }

void RoundEngine::StartSubRound(RoundController* controller)
{
    Fill();
    parentController = controller;
    GetSceneObject()->SetActive(true);
    if (letters.empty()) {
        engine::Log::Warning("[RoundEngine] \"" + GetSceneObject()->Name() + "\" holds no letter; the round goes on");
        FinishSubRound();
        return;
    }
    StartLetter(0);
    if (_trafaretScript) _trafaretScript->GetSceneObject()->SetActive(true);
}

void RoundEngine::StartLetter(int id)
{
    auto* letter = letters[size_t(id)];
    // Init runs before the activation, so the letter has its engine by the time it becomes active.
    letter->Init(this);
    letter->GetSceneObject()->SetActive(true);
}

void RoundEngine::FillLetter()
{
    // Colours before counting, since `iteration` is still the finished letter's index: with three
    // letters the third call colours cell 2, raises `iteration` to 3 and ends the phase.
    if (_trafaretScript) _trafaretScript->ColorElmnt(iteration);
    ++iteration;
    if (iteration < int(letters.size())) StartLetter(iteration);
    else FinishSubRound();
}

void RoundEngine::FinishSubRound()
{
    if (parentController) parentController->FinishRound();
    GetSceneObject()->SetActive(false);
}

void RoundFinisher::StartSubRound(RoundController* controller)
{
    parentController = controller;
    GetSceneObject()->SetActive(true);
    StartRoutine(ShowWord());
}

engine::Routine RoundFinisher::ShowWord()
{
    if (auto* word = lastWord.Get()) engine::DOScale(word->GetTransform(), 1.0f, 0.5f);
    co_await engine::WaitForSeconds{0.5f};
    StartRoutine(PlayVoice(_audioSource.Get(), lineAudio, [this] { StartRoutine(HideWord()); }));
}

engine::Routine RoundFinisher::HideWord()
{
    if (auto* word = lastWord.Get()) engine::DOScale(word->GetTransform(), 0.0f, 0.5f);
    co_await engine::WaitForSeconds{0.5f};
    StartRoutine(PlayVoice(_audioSource.Get(), outroAudio, [this] {
        StartRoutine(ShowOrHideObjects(elmnts, 0, [this] { FinishSubRound(); }));
    }));
    StartRoutine(ShowOrHideObjects(elmnts, 1, nullptr));
}

void RoundFinisher::FinishSubRound()
{
    if (parentController) parentController->EndRound();
    GetSceneObject()->SetActive(false);
}

// A phase that is not set is passed over: with none of the three, this call runs through
// StartEngine and FinishRound to EndRound before it returns.
void RoundController::StartRound(RoundsSwitcher* switcher)
{
    _roundsSwitcher = switcher;
    GetSceneObject()->SetActive(true);
    if (_roundStarter) _roundStarter->StartSubRound(this);
    else StartEngine();
}

void RoundController::StartEngine()
{
    if (_roundEngine) _roundEngine->StartSubRound(this);
    else FinishRound();
}

void RoundController::FinishRound()
{
    if (_roundFinisher) _roundFinisher->StartSubRound(this);
    else EndRound();
}

void RoundController::EndRound()
{
    if (_roundsSwitcher) _roundsSwitcher->EndRound();
    GetSceneObject()->SetActive(false);
}

void RoundsSwitcher::Fill() { _roundControllers = GetComponentsInChildren<RoundController>(true); }

void RoundsSwitcher::Start()
{
    // The dots' drag state is static and outlasts the scene, so it is reset on entry here and
    // again in OnDestroy.
    DotElmnt::ResetShared();
    Fill();
    StartRound();
}

void RoundsSwitcher::OnDestroy() { DotElmnt::ResetShared(); }

void RoundsSwitcher::StartRound()
{
    // `iterations` is a scene field and may arrive out of range; the game then still reaches
    // Finish instead of stalling.
    if (iterations < 0 || iterations >= int(_roundControllers.size())) {
        engine::Log::Warning("[RoundsSwitcher] no round " + std::to_string(iterations));
        StartRoutine(Finish());
        return;
    }
    _roundControllers[size_t(iterations)]->StartRound(this);
}

void RoundsSwitcher::EndRound()
{
    ++iterations;
    if (iterations < int(_roundControllers.size())) StartRound();
    else StartRoutine(Finish());
}

engine::Routine RoundsSwitcher::Finish()
{
    GameEventManager::TriggerShowIconMegafone();
    if (outroAudio && _audioSource) _audioSource->PlayOneShot(outroAudio);
    co_await engine::WaitForSeconds{engine::ClipSeconds(outroAudio)};
    GameEventManager::TriggerHideIconMegafone();
    GameEventManager::TriggerFinish();
}

} // namespace GameContents::LantorixManagement_tracing_d216cbd2
