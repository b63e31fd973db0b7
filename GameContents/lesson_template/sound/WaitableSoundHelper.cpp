/*
 * Remembers, for each integer kind, the id of the sound last started, and looks the audio up again
 * in the SoundManager for every query, stop or pause. PlayKind writes the id and the other methods
 * read it through IdOf, so they reach just the newest sound of a kind.
 */
#include "GameContents/lesson_template/sound/WaitableSoundHelper.h"

#include "engine/audio/Audio.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"

namespace GameContents::LessonTemplate {

int WaitableSoundHelper::IdOf(int kind) const
{
    auto it = _soundDataDict.find(kind);
    return it == _soundDataDict.end() ? -1 : it->second;
}

void WaitableSoundHelper::PlayKind(int kind, const engine::AudioClipPtr& sound, bool interruptOld, bool loop)
{
    // Without interruptOld an earlier sound is not stopped here, yet its id is replaced below, so
    // StopKind and PauseKind no longer reach it.
    if (interruptOld) StopKind(kind);
    if (!sound) {
        // A missing voice ends at once: nothing is left to wait for.
        engine::Log::Error("WaitableSoundHelper: clip is null");
        _soundDataDict[kind] = -1;
        return;
    }
    auto volume = _volumes.find(kind);
    _soundDataDict[kind] =
        engine::SoundManager::PlaySound(sound, volume == _volumes.end() ? 1.0f : volume->second, loop);
}

bool WaitableSoundHelper::IsKindPlaying(int kind) const
{
    auto audio = engine::SoundManager::GetAudio(IdOf(kind));
    return audio && audio->IsPlaying();
}

void WaitableSoundHelper::StopKind(int kind)
{
    auto audio = engine::SoundManager::GetAudio(IdOf(kind));
    if (audio && audio->IsPlaying()) audio->Stop();
}

void WaitableSoundHelper::PauseKind(int kind, bool paused)
{
    auto audio = engine::SoundManager::GetAudio(IdOf(kind));
    if (!audio) return;
    if (paused) audio->Pause();
    else audio->Resume();
}

} // namespace GameContents::LessonTemplate
