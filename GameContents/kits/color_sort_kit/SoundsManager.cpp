/*
 * Plays the game's voices, effects and music, and keeps one flag per kind of voice so that it does
 * not start twice. A voice method sets its flag and starts a routine that waits for the clip to
 * end; the routine's callback then clears the flag. PlaySoundIE puts the megaphone and repetition
 * button events around that wait, and a repetition press comes back in through OnRepetition.
 */
#include "GameContents/kits/color_sort_kit/SoundsManager.h"

#include "engine/audio/Audio.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "protocol/GameEventManager.h"

namespace GameContents::ColorSortKit {

void SoundsManager::Awake()
{
    _repeat.Subscribe();
}

void SoundsManager::OnDestroy()
{
    // The hub drops this listener at the finish and the back press; a scene closed any other
    // way must not leave it behind.
    _repeat.Unsubscribe();
}

void SoundsManager::OnRepetition()
{
    if (form == SoundsForm::Shelves) {
        if (!_isIntroPlaying && !_isTaskPlaying && !_isComplimentPlaying) PlayTask();
        return;
    }
    if (!_isIntroPlaying && !_isComplimentPlaying) PlayIntro();
}

void SoundsManager::PlayOnce(const engine::AudioClipPtr& clip)
{
    if (clip) engine::SoundManager::PlaySound(clip);
}

void SoundsManager::PlayIntro()
{
    if (_isIntroPlaying) return;
    _isIntroPlaying = true;
    StartRoutine(PlaySoundIE(intro, [this] { _isIntroPlaying = false; }));
}

void SoundsManager::PlayTask()
{
    if (_isTaskPlaying) return;
    _isTaskPlaying = true;
    StartRoutine(PlaySoundIE(task, [this] { _isTaskPlaying = false; }));
}

void SoundsManager::CutVoices()
{
    // Stopped routines no longer reach the callbacks that clear their flags, so `cut` clears the
    // task and intro flags itself.
    StopAllRoutines();
    const auto cut = [](bool& flag, const engine::AudioClipPtr& clip) {
        if (!flag) return;
        if (clip)
            if (auto audio = engine::SoundManager::GetSoundAudio(clip)) audio->Stop();
        flag = false;
    };
    cut(_isTaskPlaying, task);
    cut(_isIntroPlaying, intro);
}

void SoundsManager::StopIntro()
{
    if (!_isIntroPlaying) return;
    // The flag stays set here: the waiting routine sees the audio has stopped, finishes and clears
    // it through its callback.
    if (intro)
        if (auto audio = engine::SoundManager::GetSoundAudio(intro)) audio->Stop();
    GameEventManager::TriggerHideIconMegafone();
    GameEventManager::TriggerShowButtonRepetition();
}

engine::AudioClipPtr SoundsManager::GetRandomCompliment()
{
    // With three compliments, three calls give each entry once and the fourth refills the bag. The
    // last of one round can still be the first of the next.
    if (_notPlayedCompliments.empty()) _notPlayedCompliments = compliments;
    if (_notPlayedCompliments.empty()) {
        engine::Log::Warning("[SoundsManager] no compliments to play");
        return nullptr;
    }
    const size_t at = size_t(engine::Random::Range(0, int(_notPlayedCompliments.size())));
    auto clip = _notPlayedCompliments[at];
    _notPlayedCompliments.erase(_notPlayedCompliments.begin() + long(at));
    return clip;
}

void SoundsManager::PlayCompliment()
{
    if (_isComplimentPlaying) return;
    // The cut comes before the compliment's routine starts, since StopAllRoutines would stop that
    // one too.
    if (form == SoundsForm::Shelves) CutVoices();
    auto clip = GetRandomCompliment();
    if (!clip) return;
    _isComplimentPlaying = true;
    StartRoutine(PlaySoundIE(clip, [this] { _isComplimentPlaying = false; }));
}

void SoundsManager::PlayOutro()
{
    if (_isOutroPlaying) return;
    GameEventManager::TriggerShowIconMegafone();
    GameEventManager::TriggerHideButtonRepetition();
    _isOutroPlaying = true;
    StartRoutine(PlayIE(outro, [this] { _isOutroPlaying = false; }));
    GameEventManager::TriggerHideIconMegafone();
}

void SoundsManager::PlayMusic()
{
    if (music) engine::SoundManager::PlayMusic(music, 1.0f, true, false);
}

engine::Routine SoundsManager::PlaySoundIE(engine::AudioClipPtr clip, std::function<void()> onPlayed)
{
    GameEventManager::TriggerShowIconMegafone();
    GameEventManager::TriggerHideButtonRepetition();
    // No callback goes to the inner wait: `onPlayed` has to run after the closing events below.
    co_await PlayIE(clip, nullptr);
    GameEventManager::TriggerHideIconMegafone();
    GameEventManager::TriggerShowButtonRepetition();
    if (onPlayed) onPlayed();
}

engine::Routine SoundsManager::PlayIE(engine::AudioClipPtr clip, std::function<void()> onPlayed)
{
    engine::AudioPtr audio;
    // Without a clip `audio` stays null, the loop is skipped and the callback runs at once, so a
    // missing clip does not leave a flag set.
    if (clip) audio = engine::SoundManager::GetSoundAudio(engine::SoundManager::PlaySound(clip));
    while (audio && audio->IsPlaying()) co_yield nullptr;
    if (onPlayed) onPlayed();
}

} // namespace GameContents::ColorSortKit
