#pragma once
#include "GameContents/named_sound_table/Sound.h"

#include "engine/core/Behaviour.h"

#include <vector>

namespace GameContents::NamedSoundTable {

// A table of named sounds, each on a channel of its own, played, stopped and timed by name; a
// clip's length is the game's measure of its waits.
class AudioManagerInGame : public engine::Behaviour {
public:
    std::vector<Sound> sounds;
    engine::Ref<engine::AudioSource> audioSource; // the channel of the latest PlaySound

    template <class V>
    void Fields(V& v)
    {
        v("sounds", sounds);
    }

    void PlayAudio(const std::string& name, float vol);
    // Stops every row but the last.
    void StopAllAudio();
    void StopAudioByName(const std::string& name);
    // The row's clip; none for a name the table does not hold (a wait on it lasts 0 s).
    engine::AudioClipPtr GetSoundByName(const std::string& name);
    void EnableAudio(const std::string& name);
    void DisableAudio(const std::string& name);
    // Plays the row's clip on a new channel of its own, so calls overlap.
    void PlaySound(const std::string& name);

protected:
    void Awake() override;

private:
    // The first row of that exact name; null, with the warning, when there is none.
    Sound* Find(const std::string& name);
};

} // namespace GameContents::NamedSoundTable
