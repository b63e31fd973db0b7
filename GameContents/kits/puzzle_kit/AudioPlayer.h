#pragma once
#include "GameContents/kits/puzzle_kit/AudioAssets.h"
#include "GameContents/kits/puzzle_kit/PuzzleKitForm.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace GameContents::PuzzleKit {

// The length of a clip in seconds; a missing clip lasts 0 s.
float LengthOf(const engine::AudioClipPtr& clip);
// A frame-stepped wait of `seconds` of game time; none at all for 0 s.
engine::Routine WaitSeconds(float seconds);

// The puzzle modules' sound player: music loops on its own channel, effects and piece sounds on
// one or two sound channels, voices on the voice channel. A channel plays one clip at a time.
class AudioPlayer : public engine::Behaviour {
public:
    PuzzleKitForm form = PuzzleKitForm::DragPuzzle;

    engine::Ref<engine::AudioSource> musicSource;
    engine::Ref<engine::AudioSource> soundSource;  // the second channel of the four-channel forms too
    engine::Ref<engine::AudioSource> sound2Source; // four-channel forms only
    engine::Ref<engine::AudioSource> voiceSource;

    template <class V>
    void Fields(V& v)
    {
        v("musicSource", musicSource)("soundSource", soundSource)("sound2Source", sound2Source)("voiceSource",
                                                                                                  voiceSource);
        // The drawing books name the first effect channel so.
        v("sound1Source", soundSource);
    }

    void PlayMusic(const Music& music);
    // The reference form's effect and clip calls, on the sound channel; the board puzzle's form
    // plays its clips on the second channel.
    void PlaySoundEffect(const SoundEffect& effect);
    void PlayClip(const engine::AudioClipPtr& clip, float volume);
    void PlaySound1Effect(const SoundEffect& effect) { PlayOn(soundSource.Get(), effect.clip, effect.volume); }
    void Play1Clip(const engine::AudioClipPtr& clip, float volume) { PlayOn(soundSource.Get(), clip, volume); }
    void PlaySound2Effect(const SoundEffect& effect) { PlayOn(sound2Source.Get(), effect.clip, effect.volume); }
    void Play2Clip(const engine::AudioClipPtr& clip, float volume) { PlayOn(sound2Source.Get(), clip, volume); }
    // Starts the voice and returns at once.
    void PlayVoice(const engine::AudioClipPtr& clip, float volume);
    // Starts the voice; the returned wait lasts the clip's length in game time, whatever
    // becomes of the voice (in the drawing book's form: until the voice channel falls silent). It runs on the routine of whoever awaits it, so it ends with it.
    engine::Routine PlayVoiceAsync(const engine::AudioClipPtr& clip, float volume);

protected:
    void Awake() override;

private:
    static engine::Routine WaitWhilePlaying(engine::Ref<engine::AudioSource> source);
    static void PlayOn(engine::AudioSource* source, const engine::AudioClipPtr& clip, float volume);
};

} // namespace GameContents::PuzzleKit
