/*
 * Runs the task voice together with the megaphone icon, the repeat button and the idle hint's
 * timer. Both players follow one order: pause the hint, swap button for icon, wait for the voice,
 * then swap back and restart the hint. The hint controller is optional, and its absence only skips
 * the timer calls.
 */
#include "GameContents/games/coding/OblasterCompany_coding_3f1286d3/CodingController.h"

#include "GameContents/games/coding/OblasterCompany_coding_3f1286d3/HintController.h"

#include "engine/async/Delay.h"
#include "engine/audio/SoundManager.h"
#include "protocol/GameEventManager.h"

namespace GameContents::OblasterCompany_coding_3f1286d3 {

namespace {
void StopHintTimer()
{
    if (auto* hint = HintController::shared()) hint->StopTimer();
}
void StartHintTimer()
{
    if (auto* hint = HintController::shared()) hint->StartTimer();
}
} // namespace

GameControllerBase* GameControllerBase::Instance()
{
    // Null when no controller exists or the current one is of another type, so callers must check.
    return dynamic_cast<GameControllerBase*>(GameControllerKit::GameControllerBase::Instance());
}

void GameControllerBase::OnGameStart()
{
    _repeat.Subscribe();
    OnCodingStart();
}

void GameControllerBase::OnGameDestroy()
{
    // The reverse of OnGameStart: the derived hook runs while the repeat subscription is still in
    // place.
    OnCodingDestroy();
    _repeat.Unsubscribe();
}

void GameControllerBase::OnRepetitionClicked() { StartRoutine(PlayTaskSound(TaskLevelSound())); }

engine::Routine GameControllerBase::PlayTaskSound(engine::AudioClipPtr sound)
{
    _repeat.Unsubscribe();
    StopHintTimer();
    GameEventManager::TriggerShowIconMegafone();
    GameEventManager::TriggerHideButtonRepetition();
    // A scene without the voice still goes through the megaphone's show and hide.
    if (sound) {
        engine::SoundManager::PlaySound(sound, 1, false, nullptr);
        // This form waits for the clip's length; the awaitable form below polls the playing sound
        // instead.
        co_await engine::WaitForSeconds{sound->Length()};
    }
    GameEventManager::TriggerHideIconMegafone();
    GameEventManager::TriggerShowButtonRepetition();
    _repeat.Subscribe();
    StartHintTimer();
}

engine::Task<> GameControllerBase::PlayTaskSoundAsync(engine::AudioClipPtr sound, bool showRepeatBBtnAfter)
{
    if (!sound) co_return;
    StopHintTimer();
    GameEventManager::TriggerShowIconMegafone();
    GameEventManager::TriggerHideButtonRepetition();
    // The id singles out this one playback, so the wait follows it and not other sounds.
    const int id = engine::SoundManager::PlaySound(sound, 1, false, nullptr);
    // Made before the wait: GCC 12 destroys a closure made inside a co_await twice.
    auto awaited = engine::Tasks::WaitWhile([id] { return engine::SoundManager::IsPlaying(id); });
    co_await awaited;
    GameEventManager::TriggerHideIconMegafone();
    // With false the button stays hidden for the caller to show later; the hint timer restarts
    // either way.
    if (showRepeatBBtnAfter) GameEventManager::TriggerShowButtonRepetition();
    StartHintTimer();
}

} // namespace GameContents::OblasterCompany_coding_3f1286d3
