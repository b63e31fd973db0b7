/*
 * Turns static play, stop, pause and volume calls into work on a list of records owned by the
 * current engine's service. A play call appends a record with a rising id and starts it; lookups,
 * stops and pauses walk that list, filtered by an optional pointer to a kind. Once per frame the
 * service advances its records and drops those that have ended, while paused and stopping ones
 * stay. A single-mode scene load also drops the records that do not persist.
 */
#include "engine/audio/SoundManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundManagerService.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Log.h"
#include "engine/core/Maths.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

namespace detail {

// Both callbacks capture this, so their handles are kept for the destructor to unregister. Records
// advance by unscaled time, independent of the time scale.
SoundManagerService::SoundManagerService(Engine& engine) : _engine(engine)
{
    AudioSystem::Get(); // the mixer's frame hook runs first, so records see this frame's positions
    _hook = _engine.AddPhaseCallback(FramePhase::Input, [this] { Update(Time::UnscaledDeltaTime()); });
    _sceneListener = SceneManager::AddSceneLoadedListener(
        [this](Scene*, LoadSceneMode mode) { OnSceneLoaded(mode == LoadSceneMode::Single); });
}

// The callbacks go first, so neither can run on a service being torn down. Holders may keep a
// record alive through its shared pointer, which is why each one loses its source and its pointer
// back to the service.
SoundManagerService::~SoundManagerService()
{
    _engine.RemovePhaseCallback(_hook);
    SceneManager::RemoveListener(_sceneListener);
    for (auto& audio : _audios) {
        audio->ReleaseSource();
        audio->_manager = nullptr;
    }
    _audios.clear();
}

SoundManagerService& SoundManagerService::Get() { return Engine::Current().Service<SoundManagerService>(); }

SceneObject* SoundManagerService::Root()
{
    if (SceneObject* root = _root.Get()) return root;
    SceneObject* root = SceneObject::Create("SoundManager");
    Object::KeepAcrossSceneLoads(root);
    _root = root;
    return root;
}

// The record's own volume is not included. A global volume of 0.5 and a music volume of 0.8 give
// 0.4 for music.
float SoundManagerService::ChannelGain(AudioType type) const
{
    float channel = type == AudioType::Music ? musicVolume : (type == AudioType::Sound ? soundsVolume : uiVolume);
    return globalVolume * channel;
}

void SoundManagerService::ApplyVolumes()
{
    for (auto& audio : _audios) audio->Update(0);
}

// The search keeps a record from being listed twice, which would advance it twice per frame. A
// returning record goes to the end.
void SoundManagerService::Hold(const AudioPtr& audio)
{
    if (std::find(_audios.begin(), _audios.end(), audio) == _audios.end()) _audios.push_back(audio);
}

int SoundManagerService::Play(AudioType type, const AudioClipPtr& clip, float volume, bool loop, bool persist,
                              float fadeIn, float fadeOut, float currentMusicFadeOut, Transform* sourceTransform)
{
    // The kind is an array index here, so its values must stay within 0 to 2. A match returns
    // before any music is stopped or a record is made: the held record stays as it is, and the new
    // volume, loop and fade arguments are dropped.
    if (clip && ignoreDuplicate[int(type)]) {
        if (AudioPtr existing = Find(clip, &type)) return existing->AudioID();
    }
    if (!clip) Log::Warning("SoundManager: no clip to play");
    // Must run before the new record joins the list, or the new piece would be stopped with the
    // old ones. An override of 0 counts as a value; a negative one leaves each piece its own
    // fade-out.
    if (type == AudioType::Music) {
        for (auto& audio : _audios) {
            if (audio->Type() != AudioType::Music) continue;
            if (currentMusicFadeOut >= 0) audio->SetFadeOutSeconds(currentMusicFadeOut);
            audio->Stop();
        }
    }
    auto audio = std::make_shared<Audio>(_nextId++, type, clip, loop, persist, volume, fadeIn, fadeOut,
                                         sourceTransform, this);
    _audios.push_back(audio);
    // Without a clip nothing plays: the record answers "not playing" and leaves at the next frame.
    audio->Play();
    return audio->AudioID();
}

AudioPtr SoundManagerService::Find(int id, const AudioType* type) const
{
    for (const auto& audio : _audios)
        if (audio->AudioID() == id && (!type || audio->Type() == *type)) return audio;
    return nullptr;
}

AudioPtr SoundManagerService::Find(const AudioClipPtr& clip, const AudioType* type) const
{
    if (!clip) return nullptr;
    AudioPtr found;
    // A playing match wins at once; otherwise the first one in the list is the fallback. Given a
    // paused record and then a playing one of the same clip, the second is returned.
    for (const auto& audio : _audios) {
        if (audio->Clip() != clip || (type && audio->Type() != *type)) continue;
        if (audio->IsPlaying()) return audio;
        if (!found) found = audio;
    }
    return found;
}

void SoundManagerService::StopAll(const AudioType* type, float musicFadeOut)
{
    // Walks a copy, so the loop stays valid even if stopping a record changes the list. The
    // fade-out override reaches music alone, even when the call covers every kind.
    for (auto& audio : std::vector<AudioPtr>(_audios)) {
        if (type && audio->Type() != *type) continue;
        if (audio->Type() == AudioType::Music && musicFadeOut >= 0) audio->SetFadeOutSeconds(musicFadeOut);
        audio->Stop();
    }
}

void SoundManagerService::PauseAll(const AudioType* type, bool pause)
{
    for (auto& audio : _audios) {
        if (type && audio->Type() != *type) continue;
        if (pause) audio->Pause();
        else audio->Resume();
    }
}

// The local pointer keeps the record alive past the erase, so its source can still be released.
// Later records move down one place, so a caller looping by index must not advance after this
// call.
void SoundManagerService::Remove(size_t index)
{
    AudioPtr audio = _audios[index];
    _audios.erase(_audios.begin() + std::ptrdiff_t(index));
    audio->ReleaseSource();
}

void SoundManagerService::Update(float dt)
{
    for (size_t i = 0; i < _audios.size();) {
        Audio& audio = *_audios[i];
        audio.Update(dt);
        AudioSource* source = audio.Source();
        bool alive = source && (source->IsPlaying() || source->IsPaused());
        // The record's own paused and stopping states keep it listed even when its source is no
        // longer alive, so it can still be resumed or finish stopping.
        if (!alive && !audio.Paused() && !audio.Stopping()) {
            // The reference taken above may dangle after this call. With A, B and C listed and A
            // removed at 0, B now sits at 0, so the index stays.
            Remove(i);
            continue;
        }
        ++i;
    }
}

void SoundManagerService::OnSceneLoaded(bool single)
{
    if (!single) return;
    for (size_t i = 0; i < _audios.size();) {
        if (_audios[i]->Persist()) {
            ++i;
            continue;
        }
        // A removed record gets no further updates from the service, so a gradual fade could not
        // run its course here.
        _audios[i]->StopNow();
        Remove(i);
    }
}

} // namespace detail

using detail::SoundManagerService;

namespace {
// Named constants have an address, which the filters need: they take a pointer so that null can
// mean any kind.
constexpr AudioType kMusic = AudioType::Music;
constexpr AudioType kSound = AudioType::Sound;
constexpr AudioType kUI = AudioType::UISound;
} // namespace

// The shorter overloads fill in volume 1, no loop, no persistence, one-second fades and -1, which
// keeps the replaced music's own fade-out.
int SoundManager::PlayMusic(const AudioClipPtr& clip) { return PlayMusic(clip, 1, false, false, 1, 1, -1, nullptr); }
int SoundManager::PlayMusic(const AudioClipPtr& clip, float volume)
{
    return PlayMusic(clip, volume, false, false, 1, 1, -1, nullptr);
}
int SoundManager::PlayMusic(const AudioClipPtr& clip, float volume, bool loop, bool persist)
{
    return PlayMusic(clip, volume, loop, persist, 1, 1, -1, nullptr);
}
int SoundManager::PlayMusic(const AudioClipPtr& clip, float volume, bool loop, bool persist, float fadeInSeconds,
                            float fadeOutSeconds)
{
    return PlayMusic(clip, volume, loop, persist, fadeInSeconds, fadeOutSeconds, -1, nullptr);
}
int SoundManager::PlayMusic(const AudioClipPtr& clip, float volume, bool loop, bool persist, float fadeInSeconds,
                            float fadeOutSeconds, float currentMusicFadeOutSeconds, Transform* sourceTransform)
{
    return SoundManagerService::Get().Play(kMusic, clip, volume, loop, persist, fadeInSeconds, fadeOutSeconds,
                                           currentMusicFadeOutSeconds, sourceTransform);
}

int SoundManager::PlaySound(const AudioClipPtr& clip) { return PlaySound(clip, 1.0f, false, nullptr, false); }
int SoundManager::PlaySound(const AudioClipPtr& clip, bool loop) { return PlaySound(clip, 1.0f, loop, nullptr, false); }
int SoundManager::PlaySound(const AudioClipPtr& clip, float volume)
{
    return PlaySound(clip, volume, false, nullptr, false);
}
int SoundManager::PlaySound(const AudioClipPtr& clip, float volume, bool loop, Transform* sourceTransform,
                            bool persist)
{
    return SoundManagerService::Get().Play(kSound, clip, volume, loop, persist, 0, 0, -1, sourceTransform);
}

int SoundManager::PlayUISound(const AudioClipPtr& clip) { return PlayUISound(clip, 1.0f, false); }
int SoundManager::PlayUISound(const AudioClipPtr& clip, float volume, bool persist)
{
    return SoundManagerService::Get().Play(kUI, clip, volume, false, persist, 0, 0, -1, nullptr);
}

AudioPtr SoundManager::GetAudio(int audioID) { return SoundManagerService::Get().Find(audioID, nullptr); }
AudioPtr SoundManager::GetMusicAudio(int audioID) { return SoundManagerService::Get().Find(audioID, &kMusic); }
AudioPtr SoundManager::GetSoundAudio(int audioID) { return SoundManagerService::Get().Find(audioID, &kSound); }
AudioPtr SoundManager::GetUISoundAudio(int audioID) { return SoundManagerService::Get().Find(audioID, &kUI); }
AudioPtr SoundManager::GetAudio(const AudioClipPtr& clip) { return SoundManagerService::Get().Find(clip, nullptr); }
AudioPtr SoundManager::GetMusicAudio(const AudioClipPtr& clip) { return SoundManagerService::Get().Find(clip, &kMusic); }
AudioPtr SoundManager::GetSoundAudio(const AudioClipPtr& clip) { return SoundManagerService::Get().Find(clip, &kSound); }
AudioPtr SoundManager::GetUISoundAudio(const AudioClipPtr& clip) { return SoundManagerService::Get().Find(clip, &kUI); }

bool SoundManager::IsPlaying(int audioID)
{
    AudioPtr audio = GetAudio(audioID);
    return audio && audio->IsPlaying();
}

void SoundManager::Stop(int audioID)
{
    if (AudioPtr audio = GetAudio(audioID)) audio->Stop();
}

void SoundManager::StopAll(float musicFadeOutSeconds)
{
    SoundManagerService::Get().StopAll(nullptr, musicFadeOutSeconds);
}
void SoundManager::StopAllMusic(float fadeOutSeconds) { SoundManagerService::Get().StopAll(&kMusic, fadeOutSeconds); }
void SoundManager::StopAllSounds() { SoundManagerService::Get().StopAll(&kSound, -1); }
void SoundManager::StopAllUISounds() { SoundManagerService::Get().StopAll(&kUI, -1); }
void SoundManager::PauseAll() { SoundManagerService::Get().PauseAll(nullptr, true); }
void SoundManager::ResumeAll() { SoundManagerService::Get().PauseAll(nullptr, false); }
void SoundManager::PauseAllMusic() { SoundManagerService::Get().PauseAll(&kMusic, true); }
void SoundManager::ResumeAllMusic() { SoundManagerService::Get().PauseAll(&kMusic, false); }
void SoundManager::PauseAllSounds() { SoundManagerService::Get().PauseAll(&kSound, true); }
void SoundManager::ResumeAllSounds() { SoundManagerService::Get().PauseAll(&kSound, false); }
void SoundManager::PauseAllUISounds() { SoundManagerService::Get().PauseAll(&kUI, true); }
void SoundManager::ResumeAllUISounds() { SoundManagerService::Get().PauseAll(&kUI, false); }

namespace {
// The member pointer selects the volume, so the four setters share one clamp: 1.5 is stored as 1,
// -0.2 as 0. Records are refreshed at once, not at the next frame.
void SetVolume(float SoundManagerService::*field, float volume)
{
    auto& s = SoundManagerService::Get();
    s.*field = Maths::Clamp01(volume);
    s.ApplyVolumes();
}
} // namespace

float SoundManager::GlobalVolume() { return SoundManagerService::Get().globalVolume; }
void SoundManager::SetGlobalVolume(float v) { SetVolume(&SoundManagerService::globalVolume, v); }
float SoundManager::GlobalMusicVolume() { return SoundManagerService::Get().musicVolume; }
void SoundManager::SetGlobalMusicVolume(float v) { SetVolume(&SoundManagerService::musicVolume, v); }
float SoundManager::GlobalSoundsVolume() { return SoundManagerService::Get().soundsVolume; }
void SoundManager::SetGlobalSoundsVolume(float v) { SetVolume(&SoundManagerService::soundsVolume, v); }
float SoundManager::GlobalUISoundsVolume() { return SoundManagerService::Get().uiVolume; }
void SoundManager::SetGlobalUISoundsVolume(float v) { SetVolume(&SoundManagerService::uiVolume, v); }

bool SoundManager::IgnoreDuplicateMusic() { return SoundManagerService::Get().ignoreDuplicate[int(kMusic)]; }
void SoundManager::SetIgnoreDuplicateMusic(bool v) { SoundManagerService::Get().ignoreDuplicate[int(kMusic)] = v; }
bool SoundManager::IgnoreDuplicateSounds() { return SoundManagerService::Get().ignoreDuplicate[int(kSound)]; }
void SoundManager::SetIgnoreDuplicateSounds(bool v) { SoundManagerService::Get().ignoreDuplicate[int(kSound)] = v; }
bool SoundManager::IgnoreDuplicateUISounds() { return SoundManagerService::Get().ignoreDuplicate[int(kUI)]; }
void SoundManager::SetIgnoreDuplicateUISounds(bool v) { SoundManagerService::Get().ignoreDuplicate[int(kUI)] = v; }

// Paused and stopping records count too, as does an ended one until the next update removes it.
int SoundManager::AudioCount() { return SoundManagerService::Get().Count(); }

} // namespace engine
