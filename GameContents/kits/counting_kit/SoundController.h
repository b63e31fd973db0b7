#pragma once
#include "GameContents/kits/counting_kit/Clips.h"
#include "GameContents/kits/counting_kit/KitForm.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace GameContents::CountingKit {

class MegaPhoneController;

// The scene's voice and sound player: task voices, number words, effect sounds, tool sounds and
// compliments from the clip lists on two players; it tells the megaphone handler when a task
// voice begins.
class SoundController : public engine::Behaviour {
public:
    KitForm form = KitForm::DragNumber;

    engine::Ref<engine::AudioSource> voiceSource;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::AudioSource> soundAppear; // the pop-up sound of the size-sorting scenes
    ClipList voices, sounds, numbers;
    ClipList equipments;  // the doctor's tool sounds, by tool id
    ClipList compliments; // the find-the-objects scenes' praise, drawn at random
    engine::AudioClipPtr _finalOutroSound;
    engine::Ref<MegaPhoneController> megaPhoneController;
    bool isItSecondTime = true;
    engine::AudioClipPtr oldClip;

    template <class V>
    void Fields(V& v)
    {
        v("voiceSource", voiceSource)("audioSource", audioSource)("soundAppear", soundAppear)("voices", voices)("sounds", sounds)(
            "numbers", numbers)("equipments", equipments)("compliments", compliments)(
            "_finalOutroSound", _finalOutroSound)("megaPhoneController", megaPhoneController);
    }

    engine::AudioSource* VoiceSource() const { return voiceSource.Get(); }
    engine::AudioSource* AudioSource() const { return audioSource.Get(); }
    void SetVoiceSource(engine::AudioSource* source) { voiceSource = source; }
    void SetAudioSource(engine::AudioSource* source) { audioSource = source; }
    const ClipList& Voices() const { return voices; }
    const ClipList& Sounds() const { return sounds; }
    const ClipList& Numbers() const { return numbers; }
    ClipList& Compliments() { return compliments; }
    const engine::AudioClipPtr& FinalOutroSound() const { return _finalOutroSound; }
    void SetFinalOutroSound(engine::AudioClipPtr clip) { _finalOutroSound = std::move(clip); }
    // The clip set on the voice player (null when none).
    engine::AudioClipPtr CurrentVoiceClip() const;
    // The shapes game's holder: the clip of its one sound source (null when none).
    engine::AudioClipPtr WhatVoiceIsPlaying() const;
    bool VoicePlaying() const;

    // A task voice: it tells the megaphone handler (the first one only once it has ended; in
    // the ocean form every one at once).
    void PlayVoice(int index);
    // The farm's task voice: the first one waits for the replay state whatever the form.
    void PlayFarmVoice(int index);
    // Sets and plays a voice without telling anyone.
    void PlayTaskWithoutMegaphoneInvolvement(int index) { PlayFirstTask(index); }
    // Sets and plays a voice without telling anyone.
    void PlayFirstTask(int clipIndex);
    void PlayLastTask(int clipIndex) { PlayFirstTask(clipIndex); }
    // A number word; in the full kit it marks the overlay as waiting without an event.
    void PlayNumber(int index);
    void PlaySound(int index);
    // Sets `clip` on the voice player and plays it.
    void PlaySound(const engine::AudioClipPtr& clip);
    // A tool's sound, once on the voice player after stopping the voice.
    void PlayEquipment(int id);
    // A compliment, once on the voice player after stopping the voice.
    void PlayCompliment(int index);
    void PlayWrongSound() { PlaySound(1); }
    void PlayCorrectSound() { PlaySound(2); }
    // The pop-up sound.
    void PlayAppearanceSound();
    // An effect played once on the voice player.
    void PlayAppearance(int clipIndex);
    void PlayGetSound();
    void AudioSourceChecker();
    void SetOldClip();
    // The jungle game's voice that leaves the megaphone alone.
    void PlayWithoutMegaphone(int clipIndex);
    // The letters game's check as a card is placed: while a voice still plays, the repeat button
    // and the icon go (each only when shown).
    void IsPlaying();

private:
    engine::Routine secondTimeChecker(engine::AudioClipPtr clip);
    void PlayTaskVoice(int index, bool firstWaitsForReplay);
    void StopAndPlayOnce(const ClipList& list, int index, const char* listName);
    void StopVoiceIfPlaying();
    void SetAndPlay(const engine::AudioClipPtr& clip);
    void PlayOnceOnVoice(const engine::AudioClipPtr& clip);
};

} // namespace GameContents::CountingKit
