/*
 * Plays the task voice and runs what follows once its length has passed. PlayTask swaps the repeat
 * button for the megaphone icon and starts a wait; TaskPlayHandler swaps them back and reports the
 * end. Close sets a flag that these steps check before acting.
 */
#include "GameContents/kits/tap_kit/TaskVoice.h"

#include "engine/audio/SoundManager.h"
#include "engine/core/Behaviour.h"
#include "protocol/GameEventManager.h"

#include <cmath>
#include <utility>

namespace GameContents::TapKit {

engine::Routine WaitForSound(engine::AudioClipPtr clip, float k, std::function<void()> callback)
{
    // With k at 0.5 a 4-second clip waits 2 seconds; without a clip the wait is zero and the
    // callback still runs.
    co_await engine::WaitForSeconds{clip ? clip->Length() * k : 0.0f};
    if (callback) callback();
}

void SpeakThen(engine::Behaviour& host, engine::AudioClipPtr clip, float k, std::function<void()> then)
{
    GameEventManager::TriggerShowIconMegafone();
    if (clip) engine::SoundManager::PlaySound(clip);
    host.StartRoutine(WaitForSound(std::move(clip), k, std::move(then)));
}

TaskVoice::TaskVoice(engine::Behaviour* host, std::function<engine::AudioClipPtr()> clip, std::function<void()> ended)
    : _host(host), _clip(std::move(clip)), _ended(std::move(ended))
{
}

void TaskVoice::OnRepeat() { PlayTask(); }

void TaskVoice::PlayTask()
{
    if (_closed) return;
    if (!keepSubscription) Unsubscribe();
    GameEventManager::TriggerHideButtonRepetition();
    GameEventManager::TriggerShowIconMegafone();
    if (guardPlayingVoice && id != kNoVoice && engine::SoundManager::IsPlaying(id)) return;
    auto clip = _clip ? _clip() : nullptr;
    if (clip) {
        const int started = engine::SoundManager::PlaySound(clip);
        if (guardPlayingVoice) id = started;
    }
    if (!_host) return;
    _host->StartRoutine(WaitForSound(clip, 1.0f, [this] { TaskPlayHandler(); }));
    if (!resubscribeAfterWholeSeconds) return;
    const float length = engine::ClipSeconds(clip);
    // A 3.7-second clip subscribes again after 3 seconds, before the voice ends.
    const float whole = std::isfinite(length) ? std::floor(length) : 0.0f;
    // Captures nothing: the coroutine keeps its parameters, while captures would vanish with the
    // temporary lambda.
    _host->StartRoutine([](TaskVoice* self, float seconds) -> engine::Routine {
        co_await engine::WaitForSeconds{seconds};
        if (!self->_closed) self->Subscribe();
    }(this, whole));
}

void TaskVoice::TaskPlayHandler()
{
    if (_closed) return;
    GameEventManager::TriggerHideIconMegafone();
    GameEventManager::TriggerShowButtonRepetition();
    id = kNoVoice;
    if (!resubscribeAfterWholeSeconds) Subscribe();
    if (_ended) _ended();
}

void TaskVoice::Close()
{
    _closed = true;
    Unsubscribe();
}

} // namespace GameContents::TapKit
