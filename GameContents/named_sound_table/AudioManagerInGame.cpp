/*
 * Gives each row of the sound table an AudioSource on this object when it wakes, then serves the
 * calls by name through Find. PlayAudio reuses the row's source, while PlaySound adds another one
 * per call. Until Awake has run the rows have no source, and the calls that need one do nothing.
 */
#include "GameContents/named_sound_table/AudioManagerInGame.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace GameContents::NamedSoundTable {

void AudioManagerInGame::Awake()
{
    for (Sound& row : sounds) {
        auto* source = GetSceneObject()->AddComponent<engine::AudioSource>();
        source->SetPlayOnAwake(false);
        source->SetClip(row.clip);
        source->SetVolume(1.0f);
        source->SetLoop(row.loop);
        row.source = source;
    }
}

Sound* AudioManagerInGame::Find(const std::string& name)
{
    for (Sound& row : sounds)
        if (row.name == name) return &row;
    engine::Log::Warning("Sound: " + name + " not found!");
    return nullptr;
}

void AudioManagerInGame::PlayAudio(const std::string& name, float vol)
{
    Sound* row = Find(name);
    if (!row || !row->source) return;
    row->source->SetVolume(vol);
    row->source->Play();
}

// Writing i + 1 < size() avoids the unsigned wrap of size() - 1 on an empty table: three rows stop
// 0 and 1, one row stops none.
void AudioManagerInGame::StopAllAudio()
{
    // The last row is left playing.
    for (size_t i = 0; i + 1 < sounds.size(); ++i)
        if (auto* source = sounds[i].source.Get()) source->Stop();
}

void AudioManagerInGame::StopAudioByName(const std::string& name)
{
    if (Sound* row = Find(name); row && row->source) row->source->Stop();
}

engine::AudioClipPtr AudioManagerInGame::GetSoundByName(const std::string& name)
{
    Sound* row = Find(name);
    return row && row->source ? row->source->Clip() : nullptr;
}

void AudioManagerInGame::EnableAudio(const std::string& name)
{
    if (Sound* row = Find(name); row && row->source) row->source->SetEnabled(true);
}

void AudioManagerInGame::DisableAudio(const std::string& name)
{
    if (Sound* row = Find(name); row && row->source) row->source->SetEnabled(false);
}

void AudioManagerInGame::PlaySound(const std::string& name)
{
    Sound* row = Find(name);
    if (!row) return;
    // Only the clip is taken from the row; its loop flag and the volume of its own channel do not
    // carry over.
    auto* source = GetSceneObject()->AddComponent<engine::AudioSource>();
    audioSource = source;
    source->SetClip(row->clip);
    source->Play();
}

} // namespace GameContents::NamedSoundTable
