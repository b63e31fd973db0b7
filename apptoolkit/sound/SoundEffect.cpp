/*
 * Starts and stops clips on the controller the caller passes in, and keeps the returned codes in
 * class-wide lists, one each for effects, voices and music. A new voice first stops the previous
 * one, and new music does the same unless it has the name of the music last started. The stop-all
 * calls walk a list and stop each code through the controller.
 */
#include "apptoolkit/sound/SoundEffect.h"

#include "apptoolkit/sound/AudioController.h"

#include <algorithm>

namespace KernUtils::SoundManager::Audio {
namespace {
// Removes one occurrence at most; an id that isn't in the list leaves it unchanged.
void RemoveFirst(std::vector<int>& ids, int id)
{
    auto it = std::find(ids.begin(), ids.end(), id);
    if (it != ids.end()) ids.erase(it);
}
} // namespace

int SoundEffect::PlaySound(AudioController* audioPlayer, const engine::AudioClipPtr& clip, float volume, bool loop)
{
    if (!audioPlayer) return NoCode;
    int code = audioPlayer->PlayAudioClip2D(clip, volume, loop);
    allPlayingSoundIds.push_back(code);
    return code;
}

void SoundEffect::StopSound(AudioController* audioPlayer, int id)
{
    RemoveFirst(allPlayingSoundIds, id);
    if (audioPlayer) audioPlayer->StopPlayingClip(id);
}

void SoundEffect::StopAllSounds(AudioController* audioPlayer)
{
    if (!audioPlayer) return;
    for (int id : allPlayingSoundIds) audioPlayer->StopPlayingClip(id);
}

int SoundEffect::PlayVoice(AudioController* audioPlayer, const engine::AudioClipPtr& clip, float volume, bool loop)
{
    if (!audioPlayer) return NoCode;
    // StopVoice also takes the old code off the list: if the first voice got code 4 and the next
    // gets 5, the list goes from [4] to [5].
    if (lastPlayingVoiceId != NoCode) StopVoice(audioPlayer, lastPlayingVoiceId);
    lastPlayingVoiceId = audioPlayer->PlayAudioClip2D(clip, volume, loop);
    allPlayingVoiceIds.push_back(lastPlayingVoiceId);
    return lastPlayingVoiceId;
}

void SoundEffect::StopVoice(AudioController* audioPlayer, int id)
{
    RemoveFirst(allPlayingVoiceIds, id);
    if (audioPlayer) audioPlayer->StopPlayingClip(id);
}

void SoundEffect::StopAllVoice(AudioController* audioPlayer)
{
    if (!audioPlayer) return;
    for (int id : allPlayingVoiceIds) audioPlayer->StopPlayingClip(id);
}

int SoundEffect::PlayMusic(AudioController* musicPlayer, const engine::AudioClipPtr& clip, float volume)
{
    if (!musicPlayer) return NoCode;
    const std::string name = clip ? clip->Name() : std::string();
    if (lastPlayingMusicId != NoCode) {
        // Names are compared, not clip pointers, so two clips with one name count as the same
        // music. A clip with an empty name never matches and is started again.
        if (!lastPlayingMusicName.empty() && lastPlayingMusicName == name) return NoCode;
        StopMusic(musicPlayer, lastPlayingMusicId);
    }
    int code = musicPlayer->PlayMusicClip(clip, volume);
    // Set after StopMusic above, which clears the remembered name and would wipe it if it were set
    // earlier.
    lastPlayingMusicName = name;
    lastPlayingMusicId = code;
    allPlayingMusicIds.push_back(code);
    return code;
}

void SoundEffect::StopMusic(AudioController* musicPlayer, int indexOfAudio)
{
    // With the name cleared, PlayMusic no longer takes the same clip for one that is running and
    // can start it again.
    lastPlayingMusicName.clear();
    RemoveFirst(allPlayingMusicIds, indexOfAudio);
    if (musicPlayer) musicPlayer->StopPlayingMusicClip(indexOfAudio);
}

void SoundEffect::StopAllMusic(AudioController* musicPlayer)
{
    if (!musicPlayer) return;
    for (int id : allPlayingMusicIds) musicPlayer->StopPlayingMusicClip(id);
}

void SoundEffect::MuteMusic(AudioController* audioController, bool enabled)
{
    if (audioController) audioController->SetMusicEnabled(enabled);
}

void SoundEffect::MuteSound(AudioController* audioController, bool enabled)
{
    if (audioController) audioController->SetSoundEnabled(enabled);
}

void SoundEffect::ResetClassState()
{
    allPlayingSoundIds.clear();
    allPlayingVoiceIds.clear();
    allPlayingMusicIds.clear();
    lastPlayingVoiceId = NoCode;
    lastPlayingMusicId = NoCode;
    lastPlayingMusicName.clear();
}

} // namespace KernUtils::SoundManager::Audio
