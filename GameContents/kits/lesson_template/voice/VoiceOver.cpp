/*
 * Runs one interruptable voice at a time and drives the megaphone and repeat button through
 * GameEventManager events. PlayInterruptableSound stores the finish callback, interrupts the
 * previous voice, triggers the icon events, starts the clip and launches a routine that waits for
 * its end. That routine hides the megaphone, frees the repeat press and runs the callback. The
 * icon flags follow the events, also those triggered elsewhere, so the handlers must be subscribed
 * for the flags to be right.
 */
#include "GameContents/kits/lesson_template/voice/VoiceOver.h"

#include "engine/core/Log.h"

#include "engine/audio/Audio.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "protocol/GameEventManager.h"

namespace GameContents::LessonTemplate {

void VoiceOver::Wake()
{
    if (!engine::Application::IsEditor()) _inTest = false;
    // The value set in the scene for ShowHintButtonAfterMegaphone is overwritten here;
    // _showHintButtonOnWake decides the starting state.
    ShowHintButtonAfterMegaphone = _showHintButtonOnWake;
    SubscribeToEvents();
    SetButtonActive(_testRepetitionButton, false);
    SetButtonActive(_testMegaphoneButton, false);
}

void VoiceOver::CleanUp() { UnSubscribeFromEvents(); }

void VoiceOver::SetButtonActive(const engine::Ref<engine::Button>& button, bool active)
{
    if (button) button->GetSceneObject()->SetActive(active);
}

void VoiceOver::SubscribeToEvents()
{
    GameEventManager::OnShowIconMegafone().Add(this, &VoiceOver::OnShowMegafoneHandler);
    GameEventManager::OnHideIconMegafone().Add(this, &VoiceOver::OnHideMegaphoneHandler);
    GameEventManager::OnShowButtonRepetition().Add(this, &VoiceOver::OnShowButtonRepetitionHandler);
    GameEventManager::OnHideButtonRepetition().Add(this, &VoiceOver::OnHideButtonRepetitionHandler);
    if (_handlesRepetitionClick) GameEventManager::OnButtonRepetitionClick().Add(this, &VoiceOver::OnRepetitionClickHandler);
    _subscribed = true;
}

void VoiceOver::UnSubscribeFromEvents()
{
    // Makes a repeated call, or one on a helper that never subscribed, do nothing.
    if (!_subscribed) return;
    _subscribed = false;
    GameEventManager::OnShowIconMegafone().Remove(this, &VoiceOver::OnShowMegafoneHandler);
    GameEventManager::OnHideIconMegafone().Remove(this, &VoiceOver::OnHideMegaphoneHandler);
    GameEventManager::OnShowButtonRepetition().Remove(this, &VoiceOver::OnShowButtonRepetitionHandler);
    GameEventManager::OnHideButtonRepetition().Remove(this, &VoiceOver::OnHideButtonRepetitionHandler);
    GameEventManager::OnButtonRepetitionClick().Remove(this, &VoiceOver::OnRepetitionClickHandler);
}

void VoiceOver::Speak(const engine::AudioClipPtr& clip, bool showMegaphone, bool dontHideMegaphoneOnce,
                      Callback finishCallback)
{
    if (auto* voice = Inst()) voice->PlayInterruptableSound(clip, showMegaphone, false, dontHideMegaphoneOnce, std::move(finishCallback));
    else if (finishCallback) finishCallback();
}

bool VoiceOver::PlayRepeatVoice(bool locked, const engine::AudioClipPtr& clip)
{
    auto* voice = Inst();
    if (locked || !voice || voice->RepetitionButtonDoesNothing) return false;
    // Nothing would end a missing voice and free the press again: the press stays free.
    if (!clip) {
        engine::Log::Warning("Repetition: no task voice to repeat");
        return false;
    }
    // The press stays locked until WaitForSoundFinishCrtn or InterruptSoundHard clears this flag.
    voice->RepetitionButtonDoesNothing = true;
    voice->PlayInterruptableSound(clip, true, false, false, {});
    return true;
}

void VoiceOver::PlayInterruptableSound(const engine::AudioClipPtr& clip, bool showMegaphone, bool showRepetitionIcon,
                                       bool dontHideMegaphoneOnce, Callback finishCallback)
{
    // Without a clip the callback runs at once, and a voice already playing is neither interrupted
    // nor replaced.
    if (!clip) {
        if (finishCallback) finishCallback();
        return;
    }
    _dontHideMegaphoneOnce = dontHideMegaphoneOnce;
    // Replaces the callback of the voice about to be interrupted; that one is dropped, not called,
    // because Interrupt also ends its wait.
    _interruptableFinishCallback = std::move(finishCallback);
    auto shown = [this] { return std::string(_megaphoneIsShown ? "True" : "False"); };
    if (_logsVoiceLines) engine::Log::Info("msh_: " + shown());
    Interrupt();
    if (_logsVoiceLines) engine::Log::Info("msh: " + shown());

    if (showMegaphone) {
        if (!_megaphoneIsShown) {
            if (_logsVoiceLines) engine::Log::Info("show m");
            GameEventManager::TriggerShowIconMegafone();
        }
    } else if (_megaphoneIsShown) {
        if (_logsVoiceLines) engine::Log::Info("hide m");
        GameEventManager::TriggerHideIconMegafone();
    }
    // Comes after the megaphone step because hiding the megaphone can itself bring up the repeat
    // button, which this step then hides again when it isn't wanted.
    if (showRepetitionIcon) {
        if (!_repetitionIconIsShown) GameEventManager::TriggerShowButtonRepetition();
    } else {
        if (_repetitionIconIsShown) GameEventManager::TriggerHideButtonRepetition();
        if (showMegaphone) GameEventManager::TriggerHideButtonRepetition();
    }

    // The id must be set before the routine starts, since the routine uses it to find the audio it
    // waits for.
    _interruptableSoundId = engine::SoundManager::PlaySound(clip);
    cotask = StartRoutine(WaitForSoundFinishCrtn());
}

engine::Routine VoiceOver::WaitForSoundFinishCrtn()
{
    // No record for the voice reads as a voice that has ended.
    auto audio = engine::SoundManager::GetAudio(_interruptableSoundId);
    while (audio && audio->IsPlaying()) co_await engine::NextFrame{};
    if (_megaphoneIsShown && !_dontHideMegaphoneOnce) {
        if (_logsVoiceLines) engine::Log::Info("hide m");
        GameEventManager::TriggerHideIconMegafone();
        _megaphoneIsShown = false;
    }
    // The request to keep the megaphone covers one voice only, so it is cleared whether or not it
    // was used.
    _dontHideMegaphoneOnce = false;
    // Freed before the callback runs, so that a lock set from inside the callback isn't undone
    // afterwards.
    RepetitionButtonDoesNothing = false;
    if (_interruptableFinishCallback) {
        // The stored callback stays stored; call a copy, as it may start the next voice. This
        // wait ends right after it, so an Interrupt from inside must not tear it down mid-call.
        auto callback = _interruptableFinishCallback;
        _finishingWait = true;
        callback();
        _finishingWait = false;
    }
}

void VoiceOver::Interrupt()
{
    // The first call only raises the flag: no voice has been started yet and the sound id is still
    // its initial 0.
    if (!_intrruptableSoundEverPlayed) {
        _intrruptableSoundEverPlayed = true;
        return;
    }
    if (auto audio = engine::SoundManager::GetAudio(_interruptableSoundId)) audio->Stop();
    // The wait is running its callback right now and has no work left after it, so the audio is
    // stopped but no routine is.
    if (_finishingWait) return;
    if (_interruptStopsOnlyCotask) {
        if (cotask) StopRoutine(*cotask);
    } else {
        // By default this ends every routine started on this helper, not just the voice wait.
        StopAllRoutines();
    }
}

// Stops the voice for good: its finish callback does not run when the wait is cut off. The hint
// flag is cleared before the megaphone is hidden, as OnHideMegaphoneHandler would otherwise bring
// the repeat button back. The press is freed here because the stopped wait can no longer do it.
void VoiceOver::InterruptSoundHard(bool hideRepetition, bool hideMegaphone)
{
    if (!_hardInterruptKeepsHintButton) ShowHintButtonAfterMegaphone = false;
    if (hideRepetition && _repetitionIconIsShown) GameEventManager::TriggerHideButtonRepetition();
    if (hideMegaphone && _megaphoneIsShown) GameEventManager::TriggerHideIconMegafone();
    RepetitionButtonDoesNothing = false;
    Interrupt();
}

bool VoiceOver::IsSoundPlaying() const
{
    auto audio = engine::SoundManager::GetAudio(_interruptableSoundId);
    return _intrruptableSoundEverPlayed && audio && audio->IsPlaying();
}

void VoiceOver::OnShowMegafoneHandler()
{
    _megaphoneIsShown = true;
    // The two icons exclude each other: showing the megaphone sends the repeat button away.
    GameEventManager::TriggerHideButtonRepetition();
    if (_inTest) SetButtonActive(_testMegaphoneButton, true);
}

void VoiceOver::OnHideMegaphoneHandler()
{
    if (_logsVoiceLines) engine::Log::Info("ON hide megaphone handler");
    _megaphoneIsShown = false;
    // The hint setting is read from the registered helper, which need not be this instance.
    auto* registered = Inst();
    if (registered && registered->ShowHintButtonAfterMegaphone) GameEventManager::TriggerShowButtonRepetition();
    if (_inTest) SetButtonActive(_testMegaphoneButton, false);
}

void VoiceOver::OnShowButtonRepetitionHandler()
{
    _repetitionIconIsShown = true;
    if (_inTest) SetButtonActive(_testRepetitionButton, true);
}

void VoiceOver::OnHideButtonRepetitionHandler()
{
    _repetitionIconIsShown = false;
    if (_inTest) SetButtonActive(_testRepetitionButton, false);
}

void VoiceOver::OnRepetitionClickHandler()
{
    if (!_repetitionSound || RepetitionButtonDoesNothing) return;
    RepetitionButtonDoesNothing = true;
    // Asks for the repeat icon and no megaphone, so the button stays visible while its own voice
    // plays.
    PlayInterruptableSound(_repetitionSound, false, true, false, {});
}

} // namespace GameContents::LessonTemplate
