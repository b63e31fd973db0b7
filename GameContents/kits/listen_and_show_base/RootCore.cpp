/*
 * Runs the common course of a game, from the opening through taps and hints to the end. Start
 * builds the hint timer and schedules the opening as delayed calls; Update steps the timer; Touch
 * sorts taps into right and wrong and leaves the right ones to the derived game. Pauses and wrong
 * locks are flags that a delayed call clears again, so they depend on the same generation counter
 * as everything else scheduled. Voice, hint timer and pause are kept in step by computing their
 * times from clip lengths.
 */
#include "GameContents/kits/listen_and_show_base/RootCore.h"

#include "GameContents/kits/listen_and_show_base/BtnScript.h"

#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "protocol/GameEventManager.h"

namespace GameContents::ListenAndShow {

void RootCore::Start()
{
    _hintStartPosition = {float(engine::Screen::Width() / 2), float(engine::Screen::Height() / 2), 0.0f};
    if (_controllerUI) _controllerUI->GetRoot(this);
    // Made before CreateHelpers and StartGame, because later calls use the pointer without a null
    // test; a derived Start that skips this one has to create it itself.
    _cursorController = std::make_unique<CursorController>(this, _hintStartPosition, _cursor, MoveCursor());
    CreateHelpers();
    StartGame();
}

void RootCore::Update()
{
    if (_cursorController) _cursorController->Execute(engine::Time::DeltaTime());
}

engine::Routine RootCore::After(float seconds, int generation, DelayedStart call)
{
    co_await engine::WaitForSeconds{seconds};
    // The generation was taken when the call was scheduled. After a cancel the routine still waits
    // out its time, then finds the numbers different and does nothing.
    if (generation == _delayGeneration) call();
}

void RootCore::StartWithDelay(DelayedStart call, float duration)
{
    StartRoutine(After(duration, _delayGeneration, std::move(call)));
}

void RootCore::StartWithDelay(DelayedStart now, DelayedStart later, float duration)
{
    now();
    StartRoutine(After(duration, _delayGeneration, std::move(later)));
}

void RootCore::StartWithDelayAudio(engine::AudioClipPtr clip, float duration)
{
    StartRoutine(After(duration, _delayGeneration, [this, clip] { PlayVoice(clip); }));
}

void RootCore::PlayVoice(const engine::AudioClipPtr& clip)
{
    if (_audioSourceDictor && clip) _audioSourceDictor->PlayOneShot(clip);
}

void RootCore::PlayOnVoiceSource(const engine::AudioClipPtr& clip)
{
    if (!_audioSourceDictor) return;
    _audioSourceDictor->SetClip(clip);
    _audioSourceDictor->Play();
}

void RootCore::ReplayTask(const engine::AudioClipPtr& task)
{
    // Repeated presses do not restart a playing voice, and they leave the hint timer alone as
    // well.
    if (_audioSourceDictor && _audioSourceDictor->IsPlaying()) return;
    PlayOnVoiceSource(task);
    _cursorController->RefreshTimer(LengthOf(task));
}

void RootCore::EndVoiceAndFinish()
{
    const float E = LengthOf(_end), X = _timeToLevelExit;
    _cursorController->StopHint();
    // Has to precede the calls scheduled below, which then carry the new generation. It also drops
    // the end of an earlier pause, which would otherwise unlock taps during the end voice.
    CancelDelayedCalls();
    if (_audioSourceDictor) _audioSourceDictor->Stop();
    GameEventManager::TriggerHideButtonRepetition();
    GameEventManager::TriggerShowIconMegafone();
    StartWithDelay([] { GameEventManager::TriggerHideIconMegafone(); }, E);
    PauseFor(E + X);
    PlayVoice(_end);
    if (_controllerUI) _controllerUI->DisposeAll();
    StartWithDelay([] { GameEventManager::TriggerFinish(); }, E + X);
}

void RootCore::GetCurrentRightBtnSound(engine::AudioClipPtr rightButttonSound, engine::AudioClipPtr rightCurrentTaskSound)
{
    _rightCurrentObjectSound = std::move(rightButttonSound);
    _rightCurrentTaskSound = std::move(rightCurrentTaskSound);
}

void RootCore::StartGame()
{
    // With an intro of 3 s and S = 0.5, the buttons, megaphone and voice come at 0.5 s, the first
    // iteration and the repetition button at 4 s, and taps and the hint timer at 4.5 s. The intro
    // itself is over at 3.5 s.
    const float I = LengthOf(_intro);
    const float S = _timeToStartGame;
    PlayMusic();
    StartWithDelay([this] { SetupButtons(); }, S);
    StartWithDelay([] { GameEventManager::TriggerShowIconMegafone(); }, 0.5f);
    StartWithDelayAudio(_intro, 0.5f);
    StartWithDelay([] { GameEventManager::TriggerHideIconMegafone(); }, I + 1.0f);
    PauseFor(I + 1.0f + S);
    StartWithDelay([this] { NextIteration(); }, I + 1.0f);
    StartWithDelay([this] { _cursorController->StartHint(); }, I + 1.0f + S);
    StartWithDelay([] { GameEventManager::TriggerShowButtonRepetition(); }, I + 1.0f);
}

bool RootCore::TakesWrongTap(BtnScript* button) const { return !button->IsUsed; }

void RootCore::Touch(Buttons name, BtnScript* button)
{
    if (name != Buttons::BtnOnSceneObject || _isPause || !button) return;
    // The right answer is taken even while the wrong lock holds; the lock only keeps further wrong
    // taps from restarting the sound and the wait.
    if (button->IsRight)
        TryNextIteration(button);
    else if (!_isWrongPlay && TakesWrongTap(button))
        WrongTouch();
}

void RootCore::Touch(Buttons name)
{
    if (name == Buttons::BtnRepetition && !_isPause) PlayBtnRepetition();
}

void RootCore::PlayBtnRepetition()
{
    if (_audioSourceDictor && _audioSourceDictor->IsPlaying()) return;
    PlayVoice(_rightCurrentTaskSound);
    _cursorController->RefreshTimer(LengthOf(_rightCurrentTaskSound));
}

// Without an override no target exists, so each expiry of the hint timer only starts the countdown
// again.
bool RootCore::GetActualTargetPosition(engine::Vector3&) { return false; }

void RootCore::WrongTouch()
{
    if (_audioSourceSceneObjects && _objectWrong) _audioSourceSceneObjects->PlayOneShot(_objectWrong);
    LockAfterWrong(LengthOf(_objectWrong));
}

void RootCore::PlayMusic()
{
    if (_audioSourceBGMusic) {
        _audioSourceBGMusic->SetClip(_gameBG);
        _audioSourceBGMusic->Play();
    }
}

void RootCore::PauseFor(float seconds)
{
    // The flag is set before this returns, so a tap in the same frame is already refused; only the
    // release waits.
    StartWithDelay([this] { ActivatePauseInGame(); }, [this] { DeActivatePauseInGame(); }, seconds);
}

float RootCore::PlayIntroPaused()
{
    const float length = LengthOf(_intro);
    PlayVoice(_intro);
    PauseFor(length);
    return length;
}

void RootCore::LockAfterWrong(float seconds)
{
    StartWithDelay([this] { WrongPlaying(); }, [this] { WrongNotPlaying(); }, seconds);
}

void RootCore::WrongSound(const engine::AudioClipPtr& clip, float seconds)
{
    if (_audioSourceSceneObjects) {
        _audioSourceSceneObjects->SetClip(clip);
        _audioSourceSceneObjects->Play();
    }
    LockAfterWrong(seconds);
}

void RootCore::LevelComplete()
{
    _cursorController->StopHint();
    // Cancelled before the end is scheduled, so a leftover iteration or hint start cannot run into
    // it while the calls below survive. With an end voice of 2 s and an exit time of 0.5, the
    // megaphone hides at 2 s and the finish comes at 2.5 s.
    CancelDelayedCalls();
    if (_audioSourceDictor) _audioSourceDictor->Stop();
    if (_audioSourceSceneObjects) _audioSourceSceneObjects->Stop();
    GameEventManager::TriggerHideButtonRepetition();
    GameEventManager::TriggerShowIconMegafone();
    const float E = LengthOf(_end);
    StartWithDelay([] { GameEventManager::TriggerHideIconMegafone(); }, E);
    PlayVoice(_end);
    if (_controllerUI) _controllerUI->DisposeAll();
    StartWithDelay([] { GameEventManager::TriggerFinish(); }, E + _timeToLevelExit);
}

} // namespace GameContents::ListenAndShow
