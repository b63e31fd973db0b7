/*
 * Plays a game's sounds in one of two forms, and Awake reads the form once to decide which
 * channels to make, so it has to be set before the object wakes. In the named-row form each row
 * gets its own channel, and the calls by name go through Find and then act on that channel. In the
 * four-source form Awake gives the rows no channel: callers pass clips to the shared voice, effect
 * and music channels, and ClipNamed supplies the clip of a row. Each form's methods check for a
 * missing channel and do nothing without one.
 */
#include "GameContents/kits/named_sound_table/AudioManagerInGame.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "protocol/GameEventManager.h"

namespace GameContents::NamedSoundTable {

engine::Ref<AudioManagerInGame>& AudioManagerInGame::Instance()
{
    static engine::Ref<AudioManagerInGame> instance;
    return instance;
}

// The row's volume and loop are copied to its channel here, so changing them in the row later does
// not reach the sound.
void AudioManagerInGame::Awake()
{
    if (_form == SoundTableForm::FourSources) {
        WakeFourSources();
        return;
    }
    for (Sound& row : sounds) {
        auto* source = GetSceneObject()->AddComponent<engine::AudioSource>();
        source->SetPlayOnAwake(false);
        source->SetClip(row.clip);
        source->SetVolume(row.volume);
        source->SetLoop(row.loop);
        row.source = source;
    }
}

// The pointer leads into the sounds vector, so it must not be kept across a change to the table.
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

void AudioManagerInGame::PlayAudio(const std::string& name)
{
    Sound* row = Find(name);
    if (row && row->source) row->source->Play();
}

void AudioManagerInGame::PlayTask(const std::string& name)
{
    Sound* row = Find(name);
    if (!row || !row->source) return;
    row->source->Play();
    // An older wait left running would bring the repeat button back in the middle of the new
    // voice. If a 5 s task is replaced after 2 s by a 4 s one, the old wait would end at 5 s while
    // the new voice lasts until 6 s.
    if (waiter.IsRunning()) StopRoutine(waiter);
    waiter = StartRoutine(Waiter(engine::ClipSeconds(row->clip)));
}

engine::Routine AudioManagerInGame::Waiter(float duration)
{
    GameEventManager::TriggerHideButtonRepetition();
    GameEventManager::TriggerShowIconMegafone();
    // Waits for the clip's length and does not watch the channel, so stopping the row early does
    // not bring the button back sooner.
    co_await engine::WaitForSeconds{duration};
    GameEventManager::TriggerShowButtonRepetition();
    GameEventManager::TriggerHideIconMegafone();
}

// The bound is written as i + 1 < size() because size() - 1 would wrap round for an empty table.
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

// Reads the clip from the row's channel, so a row without one gives none; ClipNamed reads the row
// itself.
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
    // The new channel gets the clip only, not the row's volume or loop. audioSource follows the
    // latest call, so earlier channels can no longer be reached through it.
    auto* source = GetSceneObject()->AddComponent<engine::AudioSource>();
    audioSource = source;
    source->SetClip(row->clip);
    source->Play();
}

void AudioManagerInGame::OnDestroy()
{
    // A destroyed manager gives way to the next scene's; the handle is let go with it rather
    // than kept past the engine that made it.
    if (Instance().Get() == this) Instance() = {};
}

void AudioManagerInGame::WakeFourSources()
{
    auto& instance = Instance();
    // The slot is taken only while no living manager holds it, so the first to wake keeps it until
    // its OnDestroy lets go.
    if (!instance) instance = this;
    else if (instance.Get() != this) engine::Object::Destroy(GetSceneObject());
    auto* object = GetSceneObject();
    voiceSource = object->AddComponent<engine::AudioSource>();
    soundSource = object->AddComponent<engine::AudioSource>();
    sound2Source = object->AddComponent<engine::AudioSource>();
    musicSource = object->AddComponent<engine::AudioSource>();
}

engine::AudioClipPtr AudioManagerInGame::ClipNamed(const std::string& name)
{
    Sound* row = Find(name);
    return row ? row->clip : nullptr;
}

void AudioManagerInGame::PlayVoice(const engine::AudioClipPtr& clip)
{
    auto* source = voiceSource.Get();
    if (!source) return;
    source->SetClip(clip);
    source->SetVolume(1.0f);
    source->Play();
}

// The clip is taken by value because the routine outlives the call: a reference could point to a
// clip already gone when the wait ends.
engine::Routine AudioManagerInGame::PlayVoiceWithDelay(engine::AudioClipPtr clip, float delay)
{
    // The manager may be destroyed during the wait, so it is held through a Ref and checked before
    // it speaks.
    engine::Ref<AudioManagerInGame> self = this;
    co_await engine::WaitForSeconds{delay};
    if (self) self->PlayVoice(clip);
}

void AudioManagerInGame::StopVoice()
{
    if (auto* source = voiceSource.Get()) source->Stop();
}

namespace {
// Accepts a null source, so the callers can pass a channel that was never made.
void Restart(engine::AudioSource* source, const engine::AudioClipPtr& clip)
{
    if (!source) return;
    source->SetClip(clip);
    source->Play();
}
} // namespace

void AudioManagerInGame::PlaySound(const engine::AudioClipPtr& clip) { Restart(soundSource.Get(), clip); }

void AudioManagerInGame::PlayOtherSound(const engine::AudioClipPtr& clip) { Restart(sound2Source.Get(), clip); }

void AudioManagerInGame::PlayContinuesSound(const engine::AudioClipPtr& clip)
{
    Restart(GetSceneObject()->AddComponent<engine::AudioSource>(), clip);
}

void AudioManagerInGame::PlayMusic(const engine::AudioClipPtr& clip)
{
    auto* source = musicSource.Get();
    if (!source) return;
    // Looping is set here because Restart changes only the clip and starts it.
    source->SetLoop(true);
    Restart(source, clip);
}

void AudioManagerInGame::StopAllSounds()
{
    for (auto* source : {voiceSource.Get(), soundSource.Get(), musicSource.Get()})
        if (source) source->Stop();
}

} // namespace GameContents::NamedSoundTable
