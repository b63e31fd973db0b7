#include "GameContents/kits/puzzle_kit/RepetitionVoice.h"

#include "engine/tween/TargetTweens.h"
#include "protocol/GameEventManager.h"

namespace GameContents::PuzzleKit {

void RepetitionVoice::Subscribe()
{
    GameEventManager::OnButtonRepetitionClick().Add(this, &RepetitionVoice::PlayTask);
    ++_subscriptions;
}

void RepetitionVoice::Unsubscribe()
{
    if (_subscriptions == 0) return;
    GameEventManager::OnButtonRepetitionClick().Remove(this, &RepetitionVoice::PlayTask);
    --_subscriptions;
}

void RepetitionVoice::Init(AudioPlayer* player, const ObjectVoice& objectVoice)
{
    // The drawing book's form answers its own button, never the shell's press.
    if (form != PuzzleKitForm::DrawingBook) Subscribe();
    audioPlayer = player;
    voice = objectVoice;
}

void RepetitionVoice::PlayTask()
{
    const bool keeps = RowOf(form).replayKeepsSubscription;
    if (!keeps) Unsubscribe();
    GameEventManager::TriggerHideButtonRepetition();
    GameEventManager::TriggerShowIconMegafone();
    if (auto* player = audioPlayer.Get()) player->PlayVoice(voice.Task, voice.Volume);
    StartRoutine(WaitForSound(voice.Task, [this] { TaskPlayHandler(); }));
}

void RepetitionVoice::TaskPlayHandler()
{
    if (!RowOf(form).replayKeepsSubscription) Subscribe();
    GameEventManager::TriggerHideIconMegafone();
    GameEventManager::TriggerShowButtonRepetition();
}

engine::Routine RepetitionVoice::WaitForSound(engine::AudioClipPtr clip, std::function<void()> callback)
{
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
