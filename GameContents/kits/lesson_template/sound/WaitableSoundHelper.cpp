/*
 * Remembers one sound id per kind in _soundDataDict and answers every later question through it.
 * PlayKind writes the id; stopping, pausing and querying look it up and do nothing, or answer
 * false, when no live sound is behind it.
 */
#include "GameContents/kits/lesson_template/sound/WaitableSoundHelper.h"

#include "engine/audio/Audio.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace GameContents::LessonTemplate {

int WaitableSoundHelper::IdOf(int kind) const
{
    // Uses find, as operator[] would add an entry for a kind that was only asked about.
    auto it = _soundDataDict.find(kind);
    return it == _soundDataDict.end() ? -1 : it->second;
}

float WaitableSoundHelper::VolumeOf(int kind) const
{
    for (const auto& entry : _soundTypeToVolumeList)
        if (entry.type == kind) return std::min(entry.volume, 1.0f);
    return 1.0f;
}

engine::AudioPtr WaitableSoundHelper::GetAudioByKind(int kind) const
{
    auto audio = engine::SoundManager::GetAudio(IdOf(kind));
    return audio && audio->Source() ? audio : nullptr;
}

void WaitableSoundHelper::PlayKind(int kind, const engine::AudioClipPtr& sound, bool interruptOld, bool loop)
{
    // A resumed or still running sound keeps its own clip, volume and loop; the new arguments are
    // dropped.
    if (_keepRunningSound && !interruptOld) {
        if (auto audio = GetAudioByKind(kind)) {
            if (audio->Paused()) {
                audio->Resume();
                return;
            }
            if (audio->IsPlaying()) return;
        }
    }
    // Without interruptOld the earlier sound is not stopped, yet its id is replaced below, so
    // later calls reach only the newer one.
    if (interruptOld) StopKind(kind);
    if (!sound) {
        // A missing voice ends at once: nothing is left to wait for.
        engine::Log::Error("WaitableSoundHelper: clip is null");
        _soundDataDict[kind] = -1;
        return;
    }
    _soundDataDict[kind] = engine::SoundManager::PlaySound(sound, VolumeOf(kind), loop);
}

bool WaitableSoundHelper::IsKindPlaying(int kind) const
{
    auto audio = GetAudioByKind(kind);
    return audio && audio->IsPlaying();
}

void WaitableSoundHelper::StopKind(int kind)
{
    // A paused sound is stopped too: it would otherwise be resumed by a later play.
    if (auto audio = GetAudioByKind(kind)) audio->Stop();
}

void WaitableSoundHelper::PauseKind(int kind, bool paused)
{
    auto audio = GetAudioByKind(kind);
    if (!audio) return;
    if (paused) audio->Pause();
    else audio->Resume();
}

} // namespace GameContents::LessonTemplate
