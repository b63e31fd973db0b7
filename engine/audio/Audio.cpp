/*
 * Drives one clip through an AudioSource that Play creates on demand and ReleaseSource gives up.
 * Volume changes and fades end in Update, which works out the current volume, multiplies it by the
 * channel gain and writes it to the source. Calling Update(0) applies a change at once without
 * moving a fade on. With a fade-out set, Stop on a playing sound merely starts the fade, and a
 * later Update ends the sound.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundManagerService.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Maths.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace engine {

Audio::Audio(int id, AudioType type, AudioClipPtr clip, bool loop, bool persist, float volume, float fadeIn,
             float fadeOut, Transform* sourceTransform, detail::SoundManagerService* manager)
    : _id(id), _type(type), _clip(std::move(clip)), _loop(loop), _persist(persist),
      _targetVolume(Maths::Clamp01(volume)), _fadeIn(std::max(0.0f, fadeIn)), _fadeOut(std::max(0.0f, fadeOut)),
      _sourceTransform(sourceTransform), _followsTransform(sourceTransform != nullptr), _manager(manager)
{
}

Audio::~Audio() = default;

AudioSource* Audio::Source() const { return _source.Get(); }

bool Audio::IsPlaying() const
{
    AudioSource* s = _source.Get();
    return s && s->IsPlaying();
}

void Audio::SetLoop(bool loop)
{
    _loop = loop;
    if (auto* s = _source.Get()) s->SetLoop(loop);
}

void Audio::SetVolume(float volume)
{
    _targetVolume = Maths::Clamp01(volume);
    // A running fade-out keeps going; the new volume is only stored and serves the next Play().
    if (!_stopping) {
        _fadeLength = 0;
        _currentVolume = _targetVolume;
    }
    Update(0);
}

void Audio::SetVolume(float volume, float fadeSeconds)
{
    _targetVolume = Maths::Clamp01(volume);
    if (!_stopping) StartFade(_targetVolume, fadeSeconds);
}

void Audio::SetFadeInSeconds(float seconds) { _fadeIn = std::max(0.0f, seconds); }
void Audio::SetFadeOutSeconds(float seconds) { _fadeOut = std::max(0.0f, seconds); }

void Audio::SetPitch(float pitch)
{
    _pitch = Maths::Clamp(pitch, -3.0f, 3.0f);
    if (auto* s = _source.Get()) s->SetPitch(_pitch);
}

void Audio::SetSourceTransform(Transform* transform)
{
    _sourceTransform = transform;
    // The flag outlives the target: when the reference later reads null, Update can tell a
    // destroyed target, which stops the sound, from a flat sound that had none.
    _followsTransform = transform != nullptr;
}

void Audio::StartFade(float to, float seconds)
{
    // Starting from the volume of the moment avoids a jump when one fade cuts off another: a
    // fade-in stopped at 0.4 fades out from 0.4.
    _fadeFrom = _currentVolume;
    _fadeTo = to;
    _fadeElapsed = 0;
    _fadeLength = std::max(0.0f, seconds);
    if (_fadeLength <= 0) _currentVolume = to;
    Update(0);
}

void Audio::Play() { Play(_targetVolume); }

void Audio::Play(float volume)
{
    if (!_manager) return; // the manager is gone with its engine
    _targetVolume = Maths::Clamp01(volume);
    _activated = true;
    _paused = false;
    _stopping = false;
    // shared_from_this needs the record to be owned by a shared_ptr already. Without a clip the
    // record is still held and marked activated, but no source is started.
    _manager->Hold(shared_from_this());
    if (!_clip) return;
    AudioSource* source = _source.Get();
    if (!source) {
        SceneObject* owner = _manager->Root();
        // A following sound gets an object of its own because Update moves it; a flat one is a
        // component on the manager's shared root.
        if (_followsTransform) {
            owner = SceneObject::Create("Audio " + std::to_string(_id), owner->GetTransform());
            if (auto* t = _sourceTransform.Get()) owner->GetTransform()->SetPosition(t->Position());
        }
        source = owner->AddComponent<AudioSource>();
        source->SetPlayOnAwake(false);
        _source = source;
    }
    source->SetClip(_clip);
    source->SetLoop(_loop);
    source->SetPitch(_pitch);
    source->SetSpatialBlend(_followsTransform ? 1.0f : 0.0f);
    source->SetIgnoreListenerPause(_type == AudioType::UISound);
    source->SetPriority(_type == AudioType::Music ? 0 : 128);
    // Set before StartFade, which takes it as the starting point and applies it, so the source
    // does not begin at full volume ahead of a fade-in.
    _currentVolume = _fadeIn > 0 ? 0.0f : _targetVolume;
    StartFade(_targetVolume, _fadeIn);
    source->Play();
}

void Audio::Stop()
{
    if (_fadeOut <= 0 || _paused || !IsPlaying()) {
        StopNow();
        return;
    }
    _stopping = true;
    StartFade(0, _fadeOut);
}

void Audio::StopNow()
{
    _stopping = false;
    _paused = false;
    _fadeLength = 0;
    if (auto* s = _source.Get()) s->Stop();
}

void Audio::Pause()
{
    if (auto* s = _source.Get(); s && s->IsPlaying()) {
        s->Pause();
        _paused = true;
    }
}

void Audio::Resume()
{
    if (!_paused) return;
    _paused = false;
    if (auto* s = _source.Get()) s->UnPause();
}

float Audio::ChannelGain() const { return _manager ? _manager->ChannelGain(_type) : 1.0f; }

void Audio::Update(float dt)
{
    if (_fadeLength > 0) {
        _fadeElapsed += dt;
        // Summed float frame times fall a hair short of round numbers.
        float t = _fadeElapsed >= _fadeLength - 1e-5f ? 1.0f : _fadeElapsed / _fadeLength;
        // A fade from 0.8 to 0 over 2 s stands at 0.8 - 0.8 * 0.25 = 0.6 after 0.5 s.
        _currentVolume = _fadeFrom + (_fadeTo - _fadeFrom) * t;
        if (t >= 1) _fadeLength = 0;
    }
    if (_stopping && _fadeLength <= 0) StopNow();
    AudioSource* source = _source.Get();
    if (!source) return;
    if (_followsTransform) {
        Transform* t = _sourceTransform.Get();
        if (!t) {
            StopNow(); // the object it belonged to is gone
            return;
        }
        source->GetTransform()->SetPosition(t->Position());
    }
    source->SetVolume(_currentVolume * ChannelGain());
}

void Audio::ReleaseSource()
{
    AudioSource* source = _source.Get();
    // Cleared first, so the record answers as not playing even when no engine is left to destroy
    // the source.
    _source = nullptr;
    if (!source || !Engine::HasCurrent()) return;
    source->Stop();
    if (_followsTransform) Object::Destroy(source->GetSceneObject());
    else Object::Destroy(source);
}

} // namespace engine
