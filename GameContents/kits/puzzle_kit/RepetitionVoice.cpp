/*
 * Replays a task's voice on a press and swaps the repeat button for the megaphone while it sounds.
 * Init or SetVoice supplies the clips, a shell press arrives through OnRepetitionPress, and
 * WaitForSound later calls TaskPlayHandler to restore the button. The drawing book's form fades
 * its own two icons instead. The subscription count follows every add and remove, so that
 * OnDestroy can undo them all.
 */
#include "GameContents/kits/puzzle_kit/RepetitionVoice.h"

#include "engine/tween/TargetTweens.h"
#include "protocol/GameEventManager.h"

#include <cmath>

namespace GameContents::PuzzleKit {

void RepetitionVoice::Subscribe()
{
    GameEventManager::OnButtonRepetitionClick().Add(this, &RepetitionVoice::OnRepetitionPress);
    ++_subscriptions;
}

void RepetitionVoice::Unsubscribe()
{
    // Stopping at zero keeps the count from going negative when a disable comes during a replay
    // that has already unsubscribed.
    if (_subscriptions == 0) return;
    GameEventManager::OnButtonRepetitionClick().Remove(this, &RepetitionVoice::OnRepetitionPress);
    --_subscriptions;
}

// At most one subscription in the card association's form.
void RepetitionVoice::Listen(bool on)
{
    if (on && _subscriptions == 0) Subscribe();
    else if (!on) Unsubscribe();
}

void RepetitionVoice::OnRepetitionPress()
{
    if (form == PuzzleKitForm::CardAssociation) PlayTaskButton();
    else PlayTask();
}

void RepetitionVoice::Init(AudioPlayer* player, const ObjectVoice& objectVoice)
{
    // The drawing book's form answers its own button, never the shell's press.
    if (form != PuzzleKitForm::DrawingBook) Subscribe();
    audioPlayer = player;
    SetVoice(objectVoice);
}

void RepetitionVoice::SetVoice(const ObjectVoice& objectVoice)
{
    voice = objectVoice;
    _voiceGiven = true;
}

void RepetitionVoice::UseSoundCalls(PlayCall play, PlayAsyncCall playAsync)
{
    _play = std::move(play);
    _playAsync = std::move(playAsync);
}

void RepetitionVoice::SetReplayGuard(std::function<bool()> canReplay)
{
    _canReplay = std::move(canReplay);
    // A guard given while the component is disabled takes effect later, when OnEnable finds it
    // set.
    if (IsActiveAndEnabled()) Listen(true);
}

void RepetitionVoice::OnEnable()
{
    if (form == PuzzleKitForm::CardAssociation && _canReplay) Listen(true);
}

void RepetitionVoice::Play(const engine::AudioClipPtr& clip, float volume)
{
    // The game's own call wins when one was given; the kit's player is the fallback.
    if (_play) _play(clip, volume);
    else if (auto* player = audioPlayer.Get()) player->PlayVoice(clip, volume);
}

void RepetitionVoice::PlayIntro()
{
    GameEventManager::TriggerHideButtonRepetition();
    GameEventManager::TriggerShowIconMegafone();
    if (_voiceGiven) Play(voice.Intro, voice.Volume);
}

void RepetitionVoice::PlayTaskButton()
{
    // Listening stops before the guard is asked, so a second press cannot start another replay. A
    // refused press listens again at once.
    Listen(false);
    if (!_canReplay || !_canReplay() || !_voiceGiven) {
        Listen(true);
        return;
    }
    StartRoutine(CardsReplay());
}

engine::Routine RepetitionVoice::CardsReplay()
{
    GameEventManager::TriggerHideButtonRepetition();
    GameEventManager::TriggerShowIconMegafone();
    // The copy keeps the later length waits on the clip that was played, even if SetVoice changes
    // the round's voices during the await.
    const auto clip = voice.Task;
    if (_playAsync) co_await _playAsync(clip, voice.Volume);
    else if (auto* player = audioPlayer.Get()) co_await player->PlayVoiceAsync(clip, voice.Volume);
    // This runs as a routine of its own, so the button's return does not hold up the renewed
    // listening below.
    StartRoutine(WaitForSound(clip, [this] { TaskPlayHandler(); }));
    // As many milliseconds as the clip has whole seconds.
    co_await engine::WaitForSeconds{std::floor(LengthOf(clip)) / 1000.0f};
    Listen(true);
}

void RepetitionVoice::PlayTask()
{
    // The card association's round task: its voice, then the button back after its length.
    if (form == PuzzleKitForm::CardAssociation) {
        if (!_voiceGiven) return;
        Play(voice.Task, voice.Volume);
        StartRoutine(WaitForSound(voice.Task, [this] { TaskPlayHandler(); }));
        return;
    }
    const bool keeps = RowOf(form).replayKeepsSubscription;
    // Dropping the subscription makes further presses unheard until TaskPlayHandler adds it again:
    // after one Init the count goes 1, 0, 1. MixCreature keeps its subscription, so there a press
    // during the voice starts the replay over.
    if (!keeps) Unsubscribe();
    GameEventManager::TriggerHideButtonRepetition();
    GameEventManager::TriggerShowIconMegafone();
    if (auto* player = audioPlayer.Get()) player->PlayVoice(voice.Task, voice.Volume);
    StartRoutine(WaitForSound(voice.Task, [this] { TaskPlayHandler(); }));
}

void RepetitionVoice::TaskPlayHandler()
{
    // Must mirror the test in PlayTask; subscribing in a form that kept its subscription would add
    // one more with every replay.
    if (!RowOf(form).replayKeepsSubscription) Subscribe();
    GameEventManager::TriggerHideIconMegafone();
    GameEventManager::TriggerShowButtonRepetition();
}

engine::Routine RepetitionVoice::WaitForSound(engine::AudioClipPtr clip, std::function<void()> callback)
{
    // Clip and callback are taken by value so that they live in the routine while it waits. A
    // missing clip lasts 0 s, so the button comes back without a clip's delay.
    co_await engine::WaitForSeconds{LengthOf(clip)};
    callback();
}

void RepetitionVoice::MegafonIcon(bool active)
{
    if (form == PuzzleKitForm::DrawingBook) {
        if (active) {
            if (megafon) engine::DOFade(megafon, 1.0f, kFade);
            return;
        }
        if (!megafon) {
            RepetitionButton(true);
            return;
        }
        // The repeat button starts to fade in, and allows a replay, only once the megaphone's
        // one-second fade out is complete.
        engine::DOFade(megafon, 0.0f, kFade).OnComplete([this] { RepetitionButton(true); });
        return;
    }
    if (active) {
        GameEventManager::TriggerShowIconMegafone();
        GameEventManager::TriggerHideButtonRepetition();
    } else {
        GameEventManager::TriggerHideIconMegafone();
        GameEventManager::TriggerShowButtonRepetition();
    }
}

void RepetitionVoice::RepetitionButton(bool active)
{
    if (repetition) engine::DOFade(repetition, active ? 1.0f : 0.0f, kFade);
    if (active) interactable = true;
}

void RepetitionVoice::RepetitionDisappear()
{
    GameEventManager::TriggerHideIconMegafone();
    GameEventManager::TriggerHideButtonRepetition();
}

void RepetitionVoice::RepetitionClick()
{
    if (!interactable) return;
    StartRoutine(GuardedReplay());
}

engine::Routine RepetitionVoice::GuardedReplay()
{
    // Lowered before the wait so that RepetitionClick ignores clicks until the voice's wait ends.
    // Without a player there is no wait and the flag goes straight back up.
    interactable = false;
    if (auto* player = audioPlayer.Get()) co_await player->PlayVoiceAsync(voice.Task, voice.Volume);
    interactable = true;
}

void RepetitionVoice::OnDisable() { Unsubscribe(); }

// Gone for good: no press may reach it any more, however many rounds subscribed it.
void RepetitionVoice::OnDestroy()
{
    while (_subscriptions > 0) Unsubscribe();
}

} // namespace GameContents::PuzzleKit
