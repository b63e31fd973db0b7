/*
 * Plays effects and spoken voices through two shared audio sources. Calls that last several frames
 * hand back a static routine, which holds the manager by a Ref and tests it again after a wait,
 * since the scene may close meanwhile. Spoken clips all go through VoiceContinue: Voice clears the
 * queue first and speaks one clip, while Voices takes its clips from the queue in turn.
 */
#include "GameContents/kits/tappable_kit/AudioMng.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "protocol/GameEventManager.h"

namespace GameContents::TappableKit {

engine::Ref<AudioMng> AudioMng::_instance;

void AudioMng::Awake()
{
    // A manager of a closed scene reads as none, so the next scene's manager takes its place.
    if (!_instance) {
        _instance = this;
        return;
    }
    // The first manager keeps the place; a later one removes its whole scene object, not just this
    // component.
    if (_instance.Get() != this) engine::Object::Destroy(GetSceneObject());
}

void AudioMng::PlayClip(const engine::AudioClipPtr& clip, float volume)
{
    if (!clip) return;
    auto* source = soundSource.Get();
    if (!source) return;
    // This is the source's own volume, shared with ClipCotask: a one-shot at 0.3 leaves 0.3 set
    // for a clip still playing there.
    source->SetVolume(volume);
    source->PlayOneShot(clip);
}

engine::Routine AudioMng::PlayClipCotask(engine::AudioClipPtr clip, float volume, float delay)
{
    return ClipCotask(this, std::move(clip), volume, delay);
}

engine::Routine AudioMng::PlayClips(ClipList clips, float delay, float volume)
{
    return Clips(this, std::move(clips), delay, volume);
}

engine::Routine AudioMng::PlayVoice(engine::AudioClipPtr clip, float volume) { return Voice(this, std::move(clip), volume); }

engine::Routine AudioMng::PlayVoiceContinue(engine::AudioClipPtr clip, float volume)
{
    return VoiceContinue(this, std::move(clip), volume);
}

engine::Routine AudioMng::PlayVoices(ClipList clips, float volume) { return Voices(this, std::move(clips), volume); }

engine::Routine AudioMng::ClipCotask(engine::Ref<AudioMng> self, engine::AudioClipPtr clip, float volume, float delay)
{
    if (!clip) co_yield nullptr;
    if (delay > 0) co_await engine::WaitForSeconds{delay};
    if (!self || !self->soundSource) co_return;
    auto source = self->soundSource;
    source->SetClip(clip);
    source->SetVolume(volume);
    source->Play();
    while (source && source->IsPlaying()) co_yield nullptr;
}

engine::Routine AudioMng::Clips(engine::Ref<AudioMng> self, ClipList clips, float delay, float volume)
{
    if (delay > 0) co_await engine::WaitForSeconds{delay};
    for (auto& clip : clips) {
        if (!self) co_return;
        // The delay is passed as 0 because it was spent above: a delay of 2 pauses once, not
        // before each clip.
        co_await ClipCotask(self, clip, volume, 0);
    }
}

engine::Routine AudioMng::VoiceContinue(engine::Ref<AudioMng> self, engine::AudioClipPtr clip, float volume)
{
    // The same clip again restarts it a frame later: how the repeat button replays a task.
    if (!clip || (self && self->voiceSource && self->voiceSource->Clip() == clip)) co_yield nullptr;
    // Leaving before the first event keeps hide and show paired, so the button is not hidden
    // without being shown again.
    if (!self || !self->voiceSource) co_return;
    auto source = self->voiceSource;
    source->SetClip(clip);
    source->SetVolume(volume);
    source->Play();
    GameEventManager::TriggerHideButtonRepetition();
    GameEventManager::TriggerShowIconMegafone();
    // Every voice routine still waiting ends when the one source falls silent.
    while (source && source->IsPlaying()) co_yield nullptr;
    GameEventManager::TriggerHideIconMegafone();
    GameEventManager::TriggerShowButtonRepetition();
}

engine::Routine AudioMng::Voice(engine::Ref<AudioMng> self, engine::AudioClipPtr clip, float volume)
{
    if (self) self->ClearList();
    co_await VoiceContinue(self, std::move(clip), volume);
}

engine::Routine AudioMng::Voices(engine::Ref<AudioMng> self, ClipList clips, float volume)
{
    if (!self) co_return;
    for (auto& clip : clips) self->_queue->push_back(clip);
    // PlayVoice replaces the queue by an empty one: this run then ends after its current step.
    while (self && !self->_queue->empty()) {
        auto next = self->_queue->front();
        // Taken out before the wait, since PlayVoice may swap the queue meanwhile and a later pop
        // would hit the new, empty one.
        self->_queue->pop_front();
        co_await VoiceContinue(self, next, volume);
    }
}

} // namespace GameContents::TappableKit
