/*
 * Drives the shell's megaphone icon and repeat button through hub events, timed by clip length
 * rather than by watching the player. `SoundController` calls `ShowMegaphone` as a task voice
 * begins; it usually starts `WaitForSound`, which ends in `TaskPlayHandler`, where the icon gives
 * way to the button. A press reaches `PlayTask`, which plays the voice and, outside the plain
 * protocol, runs the same wait again. `form` picks between three protocols: plain events, the
 * shapes game's single gate `_canPlayTask`, and the two overlay flags, which decide whether an
 * event is raised at all.
 */
#include "GameContents/kits/counting_kit/MegaPhoneController.h"

#include "GameContents/kits/counting_kit/Clips.h"
#include "GameContents/kits/counting_kit/SoundController.h"

#include "protocol/GameEventManager.h"

namespace GameContents::CountingKit {

void MegaPhoneController::RepeatTask()
{
    // The shapes game's handler is subscribed from its start; here it is only allowed again.
    if (form == KitForm::SizeShapes) {
        // Adding the listener here as well would make one press call `PlayTask` twice.
        _canPlayTask = true;
        return;
    }
    GameEventManager::OnButtonRepetitionClick().Add(this, &MegaPhoneController::PlayTask);
    // Counts each add, so that `OnDestroy` knows how many copies the hub may still hold.
    ++_subscriptions;
}

// The other forms hear no press until `RepeatTask` is called.
void MegaPhoneController::Start()
{
    if (form != KitForm::SizeShapes) return;
    GameEventManager::OnButtonRepetitionClick().Add(this, &MegaPhoneController::PlayTask);
    ++_subscriptions;
}

void MegaPhoneController::RemoveListener()
{
    GameEventManager::OnButtonRepetitionClick().Remove(this, &MegaPhoneController::PlayTask);
    // The count stops at zero because a removal may come without a matching add.
    if (_subscriptions > 0) --_subscriptions;
}

// The loop body runs at least once: a count of 3 gives three removals, a count of 0 still gives
// one.
void MegaPhoneController::OnDestroy()
{
    // Removing one that the hub already dropped is harmless.
    do RemoveListener();
    while (_subscriptions > 0);
}

// Starts no wait, so the icon stays until another call takes it away. The flag set here makes a
// later `ShowMegaphone` in the flag-keeping forms go to its wait without raising the icon again.
void MegaPhoneController::ShowMegaphoneIconFirstTime()
{
    GameEventManager::TriggerShowIconMegafone();
    if (!PlainProtocol()) isMegaPhoneOn = true;
}

// The wait lasts the clip's full length from now; stopping the voice early does not shorten it.
void MegaPhoneController::StartWait(const engine::AudioClipPtr& clip)
{
    StartRoutine(WaitForSound(clip, [this] { TaskPlayHandler(); }));
}

// On the first run no icon is raised here, only the wait is started. `isFirstRun` is just read, so
// the caller has to clear it.
void MegaPhoneController::ShowMegaphone()
{
    auto* sound = soundController.Get();
    if (form == KitForm::SizeShapes) {
        if (!isFirstRun) {
            GameEventManager::TriggerHideButtonRepetition();
            GameEventManager::TriggerShowIconMegafone();
        }
        // Presses are ignored from here until `TaskPlayHandler` sets this again.
        _canPlayTask = false;
        StartWait(sound ? sound->WhatVoiceIsPlaying() : nullptr);
        return;
    }
    const engine::AudioClipPtr current = sound ? sound->CurrentVoiceClip() : nullptr;
    // Folds all three plain forms into the tap-to-count case, so `SizeSort` and `SizeToys` never
    // reach the default branch.
    switch (PlainProtocol() ? KitForm::TapToCount : form) {
    case KitForm::TapToCount:
        if (!isFirstRun) {
            GameEventManager::TriggerHideButtonRepetition();
            GameEventManager::TriggerShowIconMegafone();
        }
        StartWait(current);
        break;
    case KitForm::Jungle:
    case KitForm::Letters:
        // After the first run, a call with the icon off shows it and starts no wait. A second call
        // finds the flag set and waits, and only then does the button replace the icon.
        if (isFirstRun || isMegaPhoneOn) {
            StartWait(current);
            break;
        }
        // The icon stays until another operation hides it.
        GameEventManager::TriggerShowIconMegafone();
        isMegaPhoneOn = true;
        break;
    default:
        // With the icon already marked as on, no event is raised and `isRepetitionOn` is left
        // alone. In the finished state set by `HideRepetition` both flags are true, so the wait
        // below ends in `TaskPlayHandler` with nothing shown.
        if (!isFirstRun && !isMegaPhoneOn) {
            GameEventManager::TriggerHideButtonRepetition();
            isRepetitionOn = false;
            GameEventManager::TriggerShowIconMegafone();
            isMegaPhoneOn = true;
        }
        StartWait(current);
        break;
    }
}

void MegaPhoneController::TaskPlayHandler()
{
    if (form == KitForm::SizeShapes) _canPlayTask = true;
    if (PlainProtocol() || form == KitForm::SizeShapes) {
        GameEventManager::TriggerHideIconMegafone();
        GameEventManager::TriggerShowButtonRepetition();
        return;
    }
    // A button already marked as on means there is nothing to swap, so the icon's flag is not
    // touched either.
    if (isRepetitionOn) return;
    GameEventManager::TriggerShowButtonRepetition();
    isRepetitionOn = true;
    GameEventManager::TriggerHideIconMegafone();
    isMegaPhoneOn = false;
}

// Called by `SoundController` once the first task voice has ended. Unlike `TaskPlayHandler` it
// tests each flag on its own: icon on and button off raises both events, icon off and button on
// raises none.
void MegaPhoneController::ShowReplayTask()
{
    if (PlainProtocol()) {
        GameEventManager::TriggerHideIconMegafone();
        GameEventManager::TriggerShowButtonRepetition();
        return;
    }
    // The letters game's first task voice may have been cut by a placement that took the icon.
    if (form == KitForm::Letters && !isMegaPhoneOn) return;
    if (isMegaPhoneOn) {
        GameEventManager::TriggerHideIconMegafone();
        isMegaPhoneOn = false;
    }
    if (!isRepetitionOn) {
        isRepetitionOn = true;
        GameEventManager::TriggerShowButtonRepetition();
    }
}

void MegaPhoneController::HideRepetition()
{
    // In the forms that keep flags, a button not marked as shown makes the whole call do nothing,
    // so the flags below change only after a real hide.
    if (!isRepetitionOn || PlainProtocol()) return;
    GameEventManager::TriggerHideButtonRepetition();
    if (form == KitForm::Jungle || form == KitForm::Doctor || form == KitForm::Letters) {
        isRepetitionOn = false;
        return;
    }
    if (form == KitForm::Ocean) {
        // The icon's mark stays set so that nothing shows it again; the button may come back.
        isRepetitionOn = false;
        isMegaPhoneOn = true;
        return;
    }
    // The finished state: neither the icon nor the button comes back.
    isRepetitionOn = true;
    // With both flags set, `ShowMegaphone` skips the icon and `TaskPlayHandler` returns early.
    isMegaPhoneOn = true;
}

// Raises events only; the flags and the subscriptions stay as they were.
void MegaPhoneController::Reset()
{
    GameEventManager::TriggerHideIconMegafone();
    // The toys shelf's reset shows the button.
    if (form == KitForm::SizeToys) GameEventManager::TriggerShowButtonRepetition();
    else GameEventManager::TriggerHideButtonRepetition();
}

void MegaPhoneController::OnlyHideReplayTask() { GameEventManager::TriggerHideButtonRepetition(); }

void MegaPhoneController::HideMegaPhone()
{
    if (!isMegaPhoneOn) return;
    GameEventManager::TriggerHideIconMegafone();
    isMegaPhoneOn = false;
}

// No wait is started, so the icon needs `HideMegaPhone` or a replay state to remove it.
void MegaPhoneController::ShowMegaphoneOnly()
{
    if (isMegaPhoneOn) return;
    GameEventManager::TriggerShowIconMegafone();
    isMegaPhoneOn = true;
}

void MegaPhoneController::PlayTask()
{
    auto* sound = soundController.Get();
    if (form == KitForm::SizeShapes) {
        // One replay at a time: a press while one runs is ignored.
        if (!_canPlayTask) return;
        _canPlayTask = false;
        GameEventManager::TriggerHideButtonRepetition();
        GameEventManager::TriggerShowIconMegafone();
        auto* source = sound ? sound->AudioSource() : nullptr;
        if (source && !source->IsPlaying()) source->Play();
        // The wait is also what sets `_canPlayTask` again, so it starts even when the source was
        // already playing.
        StartWait(source ? source->Clip() : nullptr);
        return;
    }
    auto* voice = sound ? sound->VoiceSource() : nullptr;
    // The plain forms only play the voice; the button stays up and no wait runs.
    if (PlainProtocol()) {
        if (voice && !voice->IsPlaying()) {
            if (form == KitForm::SizeToys) voice->Stop();
            voice->Play();
        }
        return;
    }
    if (!isMegaPhoneOn) {
        GameEventManager::TriggerShowIconMegafone();
        isMegaPhoneOn = true;
        GameEventManager::TriggerHideButtonRepetition();
        // Must be cleared before the wait ends, or `TaskPlayHandler` would return early and the
        // button would not come back.
        isRepetitionOn = false;
    }
    // The last task voice comes back in place of a number word or an opening voice.
    if (form == KitForm::DragNumber && sound) sound->SetOldClip();
    // Read after `SetOldClip`, so the wait takes the length of the restored task voice and not
    // that of the number word it replaced.
    StartWait(sound ? sound->CurrentVoiceClip() : nullptr);
    if (voice && !voice->IsPlaying()) {
        voice->Stop();
        voice->Play();
    }
}

// The clip and the callback are taken by value because the routine outlives the call that starts
// it; a reference could dangle across the wait.
engine::Routine MegaPhoneController::WaitForSound(engine::AudioClipPtr clip, std::function<void()> callback)
{
    co_await engine::WaitForSeconds{LengthOf(clip)};
    if (callback) callback();
}

} // namespace GameContents::CountingKit
