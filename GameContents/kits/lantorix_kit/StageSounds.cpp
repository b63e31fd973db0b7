/*
 * Plays the scene's music, voices and notes through the sound manager. The intro and outro share
 * one routine, which signals the hub, waits for the clip to end, signals again and lowers the flag
 * that PlayIntro or PlayOutro raised. Those two flags block a second start of the same voice and
 * decide whether a repeat press is answered.
 */
#include "GameContents/kits/lantorix_kit/StageSounds.h"

#include "engine/audio/Audio.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Random.h"
#include "protocol/GameEventManager.h"

namespace GameContents::LantorixKit {

void StageSounds::Awake() { _repeat.Subscribe(); }

// The hub's list outlives the scene: a reloaded scene must not answer a press twice.
void StageSounds::OnDestroy() { _repeat.Unsubscribe(); }

void StageSounds::OnRepeat()
{
    if (!_introPlaying && !_outroPlaying) PlayIntro();
}

void StageSounds::PlayMusic()
{
    if (music) engine::SoundManager::PlayMusic(music, 1.0f, true, false);
}

void StageSounds::PlayIntro()
{
    if (_introPlaying) return;
    _introPlaying = true;
    StartRoutine(PlaySoundIE(intro, false));
}

void StageSounds::PlayOutro()
{
    if (_outroPlaying) return;
    // Stopping the clip also ends the wait in the intro's own routine, which then lowers
    // `_introPlaying`.
    if (intro)
        if (auto audio = engine::SoundManager::GetSoundAudio(intro)) audio->Stop();
    _outroPlaying = true;
    StartRoutine(PlaySoundIE(outro, true));
}

void StageSounds::PlayFly()
{
    if (fly) engine::SoundManager::PlaySound(fly);
}

engine::AudioClipPtr StageSounds::PlayNote(const std::vector<engine::AudioClipPtr>& clips,
                                           std::vector<engine::AudioClipPtr>& notPlayedClips)
{
    // With three clips, three calls empty the bag and the fourth fills it again, so a clip can
    // follow itself only across a refill.
    if (notPlayedClips.empty()) notPlayedClips = clips;
    if (notPlayedClips.empty()) return nullptr;
    const int index = engine::Random::Range(0, int(notPlayedClips.size()));
    auto clip = notPlayedClips[std::size_t(index)];
    notPlayedClips.erase(notPlayedClips.begin() + index);
    if (clip) engine::SoundManager::PlaySound(clip);
    return clip;
}

engine::Routine StageSounds::PlaySoundIE(engine::AudioClipPtr clip, bool outroVoice)
{
    GameEventManager::TriggerShowIconMegafone();
    GameEventManager::TriggerHideButtonRepetition();
    // A null clip gives -1, so the wait is skipped and the closing signals and the flag reset
    // still run.
    const int handle = clip ? engine::SoundManager::PlaySound(clip) : -1;
    while (handle >= 0 && engine::SoundManager::IsPlaying(handle)) co_yield nullptr;
    GameEventManager::TriggerHideIconMegafone();
    GameEventManager::TriggerShowButtonRepetition();
    if (outroVoice) _outroPlaying = false;
    else _introPlaying = false;
}

} // namespace GameContents::LantorixKit
