/*
 * Plays clips and keeps one record per code in a map that the other calls look up. A play call
 * clamps its volume, sweeps out ended clips, takes the next code, builds a source and hands it to
 * Record, which sets the volume and starts it. Effects and music share the map; IsMusic decides
 * which enabled flag and volume setting apply. Sources are held as references that can become
 * null, so the later calls test them before use.
 */
#include "apptoolkit/sound/AudioController.h"

#include "apptoolkit/Format.h"
#include "apptoolkit/sound/AudioPresenter.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

#include <algorithm>

namespace KernUtils::SoundManager::Audio {
namespace {
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
} // namespace

AudioController::AudioController()
    : _soundEnabled(SoundEnabledKey, true),
      _musicEnabled(MusicEnabledKey, true),
      _soundVolume(SoundVolumeKey, 1.0f),
      _musicVolume(MusicVolumeKey, 1.0f)
{
    EnsurePresenter();
}

AudioPresenter& AudioController::EnsurePresenter()
{
    // A live presenter returns at once, so the search and the listener lookup below run only when
    // one has to be found or made.
    if (auto* live = _presenter.Get()) return *live;
    if (auto* audio = engine::SceneObject::Find(AudioObjectName)) _presenter = audio->GetComponent<AudioPresenter>();
    if (!_presenter) {
        engine::Log::Info("AUDIO NOT FOUND");
        auto* audio = engine::SceneObject::Create(AudioObjectName);
        _presenter = audio->AddComponent<AudioPresenter>();
    }
    // Without a main camera (or a listener on it) the controller still plays; only the
    // listener cannot be moved.
    auto* camera = engine::Camera::Main();
    _presenter->AudioListener = camera ? camera->GetComponent<engine::AudioListener>() : nullptr;
    if (!_presenter->AudioListener) engine::Log::Warning("AudioController: the main camera has no audio listener");
    return *_presenter;
}

const AudioSourceData* AudioController::Find(int audioCode) const
{
    // The pointer refers into the map and is good only until that entry is erased, which a later
    // play or stop call may do.
    auto it = _sourceMedia.find(audioCode);
    return it == _sourceMedia.end() ? nullptr : &it->second;
}

float AudioController::EffectiveVolume(const AudioSourceData& data) const
{
    // A clip requested at 0.5 on a channel set to 0.8 plays at 0.4. The requested share is kept
    // unchanged in the record, so the volume can be worked out again after any setting changes.
    if (data.IsMusic) return _musicEnabled.Value() ? data.RequestedVolume * _musicVolume.Value() : 0.0f;
    return _soundEnabled.Value() ? data.RequestedVolume * _soundVolume.Value() : 0.0f;
}

void AudioController::ApplyChannel(bool music)
{
    for (auto& [code, data] : _sourceMedia)
        if (data.IsMusic == music && data.Source) data.Source->SetVolume(EffectiveVolume(data));
}

void AudioController::DestroySource(const AudioSourceData& data)
{
    // A positioned sound has a scene object of its own, which goes as a whole. A flat one is just
    // a component on the shared "AUDIO" object, so only the component may be destroyed; removing
    // its object would end every other clip.
    if (data.Is3Dsound) {
        if (auto* t = data.CachedTransform.Get()) engine::Object::Destroy(t->GetSceneObject());
        else if (auto* s = data.Source.Get()) engine::Object::Destroy(s->GetSceneObject());
        return;
    }
    if (auto* s = data.Source.Get()) engine::Object::Destroy(s);
}

void AudioController::RemoveEnded()
{
    for (auto it = _sourceMedia.begin(); it != _sourceMedia.end();) {
        const auto& data = it->second;
        // A paused source does not report that it is playing, so OnPause is what keeps its record
        // from being swept. Records whose source has already been destroyed are dropped here too,
        // unless marked as paused.
        if (!data.OnPause && !(data.Source && data.Source->IsPlaying())) {
            DestroySource(data);
            // Erasing invalidates the iterator, so the loop goes on from the one that erase
            // returns.
            it = _sourceMedia.erase(it);
        } else {
            ++it;
        }
    }
}

engine::AudioSource* AudioController::AddSource(const engine::AudioClipPtr& clip, bool looped)
{
    auto* source = EnsurePresenter().GetSceneObject()->AddComponent<engine::AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetClip(clip);
    source->SetLoop(looped);
    return source;
}

int AudioController::Record(AudioSourceData data)
{
    auto* source = data.Source.Get();
    // The volume is set before Play so that a clip on a disabled channel starts silent. Muted
    // clips still run and keep their place.
    source->SetVolume(EffectiveVolume(data));
    source->Play();
    // Read before the move on the next line hands the record over to the map.
    const int code = data.AudioCode;
    _sourceMedia[code] = std::move(data);
    return code;
}

int AudioController::PlayAudioClip2D(const engine::AudioClipPtr& clip, float volumeProportion, bool looped)
{
    volumeProportion = Clamp01(volumeProportion);
    // Sweeping happens only when a new clip is played, so ended clips stay recorded until then.
    RemoveEnded();
    ++_audioCodeIndex;
    auto* source = AddSource(clip, looped);
    source->SetSpatialBlend(0);
    source->SetMinDistance(0.06f);
    AudioSourceData data;
    data.Source = source;
    data.AudioCode = _audioCodeIndex;
    data.RequestedVolume = volumeProportion;
    return Record(std::move(data));
}

int AudioController::PlayMusicClip(const engine::AudioClipPtr& clip, float volumeProportion)
{
    volumeProportion = Clamp01(volumeProportion);
    RemoveEnded();
    ++_audioCodeIndex;
    auto* source = AddSource(clip, true);
    source->SetPriority(0);
    source->SetSpatialBlend(0);
    source->SetMinDistance(0.06f);
    AudioSourceData data;
    data.Source = source;
    data.AudioCode = _audioCodeIndex;
    data.IsMusic = true;
    data.RequestedVolume = volumeProportion;
    engine::Log::Info("musicVolume.Value: " + PelloMi::FormatFloat(_musicVolume.Value()));
    return Record(std::move(data));
}

int AudioController::PlayAudioClip3D(const engine::AudioClipPtr& clip, engine::Vector3 position, float maxSoundDistance,
                                     float volumeProportion, bool looped)
{
    volumeProportion = Clamp01(volumeProportion);
    RemoveEnded();
    ++_audioCodeIndex;
    // Being a child of the "AUDIO" object, the source is destroyed along with it in Dispose.
    auto* object = engine::SceneObject::Create("Audio 3D source", EnsurePresenter().GetTransform());
    object->GetTransform()->SetPosition(position);
    auto* source = object->AddComponent<engine::AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetClip(clip);
    source->SetLoop(looped);
    source->SetSpatialBlend(1);
    source->SetDopplerLevel(0);
    source->SetReverbZoneMix(0);
    // Pitch varies between about 0.9 and 1.1, so repeats of one clip differ slightly.
    source->SetPitch(1 + engine::Random::Range(-0.1f, 0.1f));
    source->SetMinDistance(0.4f);
    source->SetRolloffMode(engine::AudioRolloffMode::Logarithmic);
    source->SetMaxDistance(maxSoundDistance);
    AudioSourceData data;
    data.Source = source;
    data.AudioCode = _audioCodeIndex;
    data.Is3Dsound = true;
    // SetSourcePositionTo compares new positions with this one, so it must match where the object
    // was placed.
    data.SourceRequestedPos = position;
    data.RequestedVolume = volumeProportion;
    data.CachedTransform = object->GetTransform();
    return Record(std::move(data));
}

void AudioController::StopPlayingClip(int audioCode)
{
    auto it = _sourceMedia.find(audioCode);
    if (it == _sourceMedia.end()) return;
    // The record is moved out before the erase, because erasing destroys the map's copy while the
    // source is still needed below. Unknown codes are ignored, so stopping a clip twice does no
    // harm.
    AudioSourceData data = std::move(it->second);
    _sourceMedia.erase(it);
    if (!data.Source) return;
    data.Source->Stop();
    DestroySource(data);
}

void AudioController::StopPlayingMusicClip(int audioCode)
{
    auto it = _sourceMedia.find(audioCode);
    if (it == _sourceMedia.end()) return;
    AudioSourceData data = std::move(it->second);
    _sourceMedia.erase(it);
    if (auto* source = data.Source.Get()) {
        source->Stop();
        engine::Object::Destroy(source);
    }
}

void AudioController::PausePlayingClip(int audioCode)
{
    auto it = _sourceMedia.find(audioCode);
    if (it == _sourceMedia.end()) return;
    if (it->second.Source) it->second.Source->Pause();
    // Without this mark the next play call would sweep the clip away as ended, and there would be
    // nothing left to resume.
    it->second.OnPause = true;
}

void AudioController::ResumeClipIfInPause(int audioCode)
{
    auto it = _sourceMedia.find(audioCode);
    if (it == _sourceMedia.end()) return;
    if (it->second.Source) it->second.Source->UnPause();
    it->second.OnPause = false;
}

bool AudioController::IsAudioClipCodePlaying(int audioCode) const
{
    const auto* data = Find(audioCode);
    return data && data->Source && data->Source->IsPlaying();
}

bool AudioController::IsMusicClipCodePlaying(int audioCode) const { return IsAudioClipCodePlaying(audioCode); }

void AudioController::SetAudioListenerToPosition(engine::Vector3 position)
{
    // Does nothing without a presenter or listener; unlike the play calls, it does not make a new
    // presenter.
    if (!_presenter || !_presenter->AudioListener) return;
    _presenter->AudioListener->GetTransform()->SetPosition(position);
}

void AudioController::SetSourcePositionTo(int audioCode, engine::Vector3 destinationPos)
{
    auto it = _sourceMedia.find(audioCode);
    if (it == _sourceMedia.end()) return;
    auto& data = it->second;
    if (!data.Is3Dsound) {
        engine::Log::Error("try control 2d sound as 3d sound");
        return;
    }
    // Compares squared lengths, so moves shorter than 0.00001 units are skipped. The stored
    // position stays as it was in that case, so a run of tiny steps adds up until it passes the
    // limit.
    if ((destinationPos - data.SourceRequestedPos).SqrMagnitude() < 1e-10f) return;
    data.SourceRequestedPos = destinationPos;
    if (auto* t = data.CachedTransform.Get()) t->SetPosition(destinationPos);
}

void AudioController::SetSoundEnabled(bool isEnable)
{
    if (isEnable == _soundEnabled.Value()) return;
    // The volume is computed from the argument and not through EffectiveVolume, because the
    // setting still holds the old value until the last line.
    for (auto& [code, data] : _sourceMedia)
        if (!data.IsMusic && data.Source) data.Source->SetVolume(isEnable ? data.RequestedVolume * _soundVolume.Value() : 0.0f);
    _soundEnabled.SetValue(isEnable);
}

void AudioController::SetMusicEnabled(bool isEnabled)
{
    if (isEnabled == _musicEnabled.Value()) return;
    for (auto& [code, data] : _sourceMedia)
        if (data.IsMusic && data.Source) data.Source->SetVolume(isEnabled ? data.RequestedVolume * _musicVolume.Value() : 0.0f);
    _musicEnabled.SetValue(isEnabled);
}

void AudioController::SetSoundVolume(float volume)
{
    // Stored before ApplyChannel, which reads the setting back through EffectiveVolume. While the
    // channel is off only the setting changes, and SetSoundEnabled applies it when the channel
    // comes back on.
    _soundVolume.SetValue(Clamp01(volume));
    if (_soundEnabled.Value()) ApplyChannel(false);
}

void AudioController::SetMusicVolume(float volume)
{
    _musicVolume.SetValue(Clamp01(volume));
    if (_musicEnabled.Value()) ApplyChannel(true);
}

void AudioController::Dispose()
{
    // The code counter and the four settings are left alone, so clips played afterwards continue
    // the numbering and old codes stay unknown.
    _sourceMedia.clear();
    if (auto* presenter = _presenter.Get()) engine::Object::Destroy(presenter->GetSceneObject());
    _presenter = nullptr;
}

} // namespace KernUtils::SoundManager::Audio
