/*
 * Plays the scene's clips on a voice player and an effect player, and starts the megaphone's cycle
 * for task voices. A task voice is set as the voice player's clip, which the megaphone handler
 * reads for its wait and its replay; most other sounds are one-shots that leave that clip in
 * place. The first task voice is followed by a wait and the replay state, later ones call
 * `ShowMegaphone` at once. A bad index or a missing player ends a call without a sound.
 */
#include "GameContents/kits/counting_kit/SoundController.h"

#include "GameContents/kits/counting_kit/MegaPhoneController.h"

#include "engine/core/Log.h"
#include "protocol/GameEventManager.h"

namespace GameContents::CountingKit {

namespace {
const std::string kOwner = "SoundController";

bool HasVoicePlayer(engine::AudioSource* source)
{
    if (source) return true;
    engine::Log::Warning("[SoundController] no voice player set; nothing played");
    return false;
}
} // namespace

engine::AudioClipPtr SoundController::CurrentVoiceClip() const
{
    auto* source = voiceSource.Get();
    return source ? source->Clip() : nullptr;
}

engine::AudioClipPtr SoundController::WhatVoiceIsPlaying() const
{
    auto* source = audioSource.Get();
    return source ? source->Clip() : nullptr;
}

bool SoundController::VoicePlaying() const
{
    auto* source = voiceSource.Get();
    return source && source->IsPlaying();
}

void SoundController::StopVoiceIfPlaying()
{
    if (VoicePlaying()) voiceSource->Stop();
}

// Uses `voiceSource` unchecked, as `PlayOnceOnVoice` does; callers test it with `HasVoicePlayer`
// first.
void SoundController::SetAndPlay(const engine::AudioClipPtr& clip)
{
    voiceSource->SetClip(clip);
    voiceSource->Play();
}

void SoundController::PlayOnceOnVoice(const engine::AudioClipPtr& clip) { voiceSource->PlayOneShot(clip); }

// In the ocean form even the first voice goes straight to `ShowMegaphone`.
void SoundController::PlayVoice(int index) { PlayTaskVoice(index, form != KitForm::Ocean); }

void SoundController::PlayFarmVoice(int index) { PlayTaskVoice(index, true); }

void SoundController::PlayTaskVoice(int index, bool firstWaitsForReplay)
{
    auto* clip = ClipAt(voices, index, kOwner, "voices");
    if (!clip || !HasVoicePlayer(voiceSource.Get())) return;
    if (form == KitForm::DragNumber) {
        StopVoiceIfPlaying();
        // Kept because a number word later replaces the player's clip in this form; `SetOldClip`
        // puts this one back for the replay.
        oldClip = *clip;
    }
    SetAndPlay(*clip);
    // The flag starts true and marks the first voice, whatever its name suggests: the first call
    // clears it and waits, the second goes on to the megaphone. A first call with a bad index
    // returns above and leaves it set for the next one.
    if (firstWaitsForReplay && isItSecondTime) {
        isItSecondTime = false;
        StartRoutine(secondTimeChecker(voiceSource->Clip()));
        return;
    }
    if (auto* megaphone = megaPhoneController.Get()) megaphone->ShowMegaphone();
}

engine::Routine SoundController::secondTimeChecker(engine::AudioClipPtr clip)
{
    co_await engine::WaitForSeconds{LengthOf(clip)};
    // These forms keep no overlay flags, so the events are raised directly and work without a
    // megaphone handler.
    if (form == KitForm::TapToCount || form == KitForm::SizeSort || form == KitForm::SizeToys) {
        GameEventManager::TriggerHideIconMegafone();
        GameEventManager::TriggerShowButtonRepetition();
    } else if (auto* megaphone = megaPhoneController.Get()) {
        megaphone->ShowReplayTask();
    }
}

// Leaves `isItSecondTime` alone, so a `PlayVoice` after it still counts as the first. It does not
// store `oldClip` either, so a drag-number replay returns to the last voice from `PlayTaskVoice`.
void SoundController::PlayFirstTask(int clipIndex)
{
    auto* clip = ClipAt(voices, clipIndex, kOwner, "voices");
    if (!clip || !HasVoicePlayer(voiceSource.Get())) return;
    SetAndPlay(*clip);
}

void SoundController::PlayNumber(int index)
{
    if (!HasVoicePlayer(voiceSource.Get())) return;
    // The voice stops and the overlay changes before the index is checked, so a bad index still
    // silences the voice.
    StopVoiceIfPlaying();
    auto* megaphone = megaPhoneController.Get();
    if (form == KitForm::DragNumber && megaphone) {
        // Flags only: the overlay itself is left as it is until the next task voice.
        megaphone->isMegaPhoneOn = false;
        // With the button marked as on, a wait still running ends in `TaskPlayHandler` without an
        // event, and the next `ShowMegaphone` after the first run raises the icon again.
        if (!megaphone->isRepetitionOn) megaphone->isRepetitionOn = true;
    } else if (form == KitForm::Jungle && megaphone) {
        GameEventManager::TriggerHideIconMegafone();
        if (!megaphone->isRepetitionOn) {
            megaphone->isRepetitionOn = true;
            GameEventManager::TriggerShowButtonRepetition();
        }
    }
    auto* clip = ClipAt(numbers, index, kOwner, "numbers");
    if (!clip) return;
    // Only here does the number word become the player's clip; elsewhere the task voice stays
    // there for the repeat press.
    if (form == KitForm::DragNumber)
        SetAndPlay(*clip);
    else
        PlayOnceOnVoice(*clip);
}

// Goes to the effect player, so a running voice is not cut.
void SoundController::PlaySound(int index)
{
    auto* clip = ClipAt(sounds, index, kOwner, "sounds");
    if (!clip) return;
    if (!audioSource) {
        engine::Log::Warning("[SoundController] no effect player set; nothing played");
        return;
    }
    audioSource->PlayOneShot(*clip);
}

// Replaces the voice player's clip, unlike the overload that takes an index.
void SoundController::PlaySound(const engine::AudioClipPtr& clip)
{
    if (!clip) {
        engine::Log::Warning("[SoundController] no clip given; nothing played");
        return;
    }
    if (!HasVoicePlayer(voiceSource.Get())) return;
    SetAndPlay(clip);
}

// The clip is looked up before the voice is stopped, so a bad index leaves the voice running.
void SoundController::StopAndPlayOnce(const ClipList& list, int index, const char* listName)
{
    auto* clip = ClipAt(list, index, kOwner, listName);
    if (!clip || !HasVoicePlayer(voiceSource.Get())) return;
    StopVoiceIfPlaying();
    PlayOnceOnVoice(*clip);
}

void SoundController::PlayEquipment(int id) { StopAndPlayOnce(equipments, id, "equipments"); }

void SoundController::PlayCompliment(int index)
{
    if (form != KitForm::SizeSort) {
        StopAndPlayOnce(compliments, index, "compliments");
        return;
    }
    // The compliment becomes the voice's clip: the repeat press and the hint's wait take it.
    auto* clip = ClipAt(compliments, index, kOwner, "compliments");
    if (!clip || !HasVoicePlayer(voiceSource.Get())) return;
    SetAndPlay(*clip);
}

void SoundController::PlayAppearanceSound()
{
    if (soundAppear) soundAppear->Play();
}

void SoundController::PlayAppearance(int clipIndex)
{
    auto* clip = ClipAt(sounds, clipIndex, kOwner, "sounds");
    if (!clip || !HasVoicePlayer(voiceSource.Get())) return;
    PlayOnceOnVoice(*clip);
}

// Plays the clip already set on the effect player; a call while that player sounds is dropped
// instead of restarting it.
void SoundController::PlayGetSound()
{
    if (audioSource && !audioSource->IsPlaying()) audioSource->Play();
}

void SoundController::AudioSourceChecker() { StopVoiceIfPlaying(); }

// Only sets the clip and starts nothing; `PlayTask` plays it. Before any task voice `oldClip` is
// null, and so is the clip set here.
void SoundController::SetOldClip()
{
    if (voiceSource) voiceSource->SetClip(oldClip);
}

// The one-shot starts no wait and changes no overlay flag.
void SoundController::PlayWithoutMegaphone(int clipIndex)
{
    auto* clip = ClipAt(voices, clipIndex, kOwner, "voices");
    if (!clip || !HasVoicePlayer(voiceSource.Get())) return;
    StopVoiceIfPlaying();
    PlayOnceOnVoice(*clip);
}

// In the letters form this leaves both flags false. If the first task voice's wait is still
// running, `ShowReplayTask` then finds the icon off and returns, so the button does not appear
// over a placed card.
void SoundController::IsPlaying()
{
    if (!VoicePlaying()) return;
    auto* megaphone = megaPhoneController.Get();
    if (!megaphone) return;
    megaphone->HideRepetition();
    megaphone->HideMegaPhone();
}

} // namespace GameContents::CountingKit
