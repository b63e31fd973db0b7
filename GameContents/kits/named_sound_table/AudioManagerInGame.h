#pragma once
#include "GameContents/kits/named_sound_table/Sound.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

#include <vector>

namespace GameContents::NamedSoundTable {

// The two designs of the studio's sound manager: a channel per named row, or four channels
// (voice, effect, second effect, looping music) that play the clips the game hands them, the
// rows then only holding the game's named clips.
enum class SoundTableForm { NamedRows, FourSources };

// A table of named sounds, each on a channel of its own, played, stopped and timed by name; a
// clip's length is the game's measure of its waits.
class AudioManagerInGame : public engine::Behaviour {
public:
    std::vector<Sound> sounds;
    engine::Ref<engine::AudioSource> audioSource; // the channel of the latest PlaySound
    // The four channels of the four-source form, made when it wakes.
    engine::Ref<engine::AudioSource> voiceSource;
    engine::Ref<engine::AudioSource> soundSource;
    engine::Ref<engine::AudioSource> sound2Source;
    engine::Ref<engine::AudioSource> musicSource;

    // The four-source manager that woke first and still lives; a later one that finds it
    // destroys itself.
    static engine::Ref<AudioManagerInGame>& Instance();

    template <class V>
    void Fields(V& v)
    {
        v("sounds", sounds);
    }

    void PlayAudio(const std::string& name, float vol);
    // At the row's own volume.
    void PlayAudio(const std::string& name);
    // A task voice: the row plays from the start and, for its length, the shell's megaphone shows
    // and its repeat button hides; a newer task takes the timing over.
    void PlayTask(const std::string& name);
    engine::Routine Waiter(float duration);
    engine::RoutineHandle waiter;
    // Stops every row but the last.
    void StopAllAudio();
    void StopAudioByName(const std::string& name);
    // The row's clip; none for a name the table does not hold (a wait on it lasts 0 s).
    engine::AudioClipPtr GetSoundByName(const std::string& name);
    void EnableAudio(const std::string& name);
    void DisableAudio(const std::string& name);
    // Plays the row's clip on a new channel of its own, so calls overlap.
    void PlaySound(const std::string& name);

    SoundTableForm Form() const { return _form; }
    void SetForm(SoundTableForm form) { _form = form; }

    // The four-source form. A missing clip is passed on: the channel then plays nothing.
    // The row's clip under that name (a named clip field of the game); none, with the
    // warning, for a name the table does not hold.
    engine::AudioClipPtr ClipNamed(const std::string& name);
    // Cuts off any voice and speaks the clip at full volume.
    void PlayVoice(const engine::AudioClipPtr& clip);
    // Not started: the caller starts it, and it speaks after `delay` s of game time.
    engine::Routine PlayVoiceWithDelay(engine::AudioClipPtr clip, float delay);
    void StopVoice();
    void PlaySound(const engine::AudioClipPtr& clip);
    void PlayOtherSound(const engine::AudioClipPtr& clip);
    // On a new channel of its own, so nothing playing is cut off.
    void PlayContinuesSound(const engine::AudioClipPtr& clip);
    // Looped, from the start even when that clip already plays.
    void PlayMusic(const engine::AudioClipPtr& clip);
    // Voice, effect and music; the second effect and the extra channels play on.
    void StopAllSounds();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The first row of that exact name; null, with the warning, when there is none.
    Sound* Find(const std::string& name);
    void WakeFourSources();

    SoundTableForm _form = SoundTableForm::NamedRows;
};

} // namespace GameContents::NamedSoundTable
