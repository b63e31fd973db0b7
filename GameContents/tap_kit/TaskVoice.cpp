/*
 * Speaks a task clip and lets the repetition button replay it. While the clip runs, the button is
 * hidden and the megafone icon is shown; a routine on the host waits for the clip's length, then
 * swaps them back and calls the ended callback. Close stops further plays and makes a pending end
 * do nothing.
 */
#include "GameContents/tap_kit/TaskVoice.h"

#include "engine/audio/SoundManager.h"
#include "engine/core/Behaviour.h"
#include "protocol/GameEventManager.h"

namespace GameContents::TapKit {

// The parameters are taken by value because the coroutine uses them after the caller has returned.
// A 2-second clip with k 0.5 waits 1 second; a null clip waits 0.
engine::Routine WaitForSound(engine::AudioClipPtr clip, float k, std::function<void()> callback)
{
    co_await engine::WaitForSeconds{clip ? clip->Length() * k : 0.0f};
    if (callback) callback();
}

TaskVoice::TaskVoice(engine::Behaviour* host, std::function<engine::AudioClipPtr()> clip, std::function<void()> ended)
    : _host(host), _clip(std::move(clip)), _ended(std::move(ended))
{
}

TaskVoice::~TaskVoice() { Unsubscribe(); }

void TaskVoice::Subscribe()
{
    // The flag keeps a single registration, however often this is called.
    if (_subscribed) return;
    GameEventManager::OnButtonRepetitionClick().Add(this, &TaskVoice::OnRepeat);
    _subscribed = true;
}

void TaskVoice::Unsubscribe()
{
    if (!_subscribed) return;
    GameEventManager::OnButtonRepetitionClick().Remove(this, &TaskVoice::OnRepeat);
    _subscribed = false;
}

void TaskVoice::OnRepeat() { PlayTask(); }

void TaskVoice::PlayTask()
{
    if (_closed) return;
    // Unsubscribing first keeps a repeat click from starting the task again while it is being
    // spoken.
    Unsubscribe();
    GameEventManager::TriggerHideButtonRepetition();
    GameEventManager::TriggerShowIconMegafone();
    auto clip = _clip ? _clip() : nullptr;
    if (clip) engine::SoundManager::PlaySound(clip);
    if (_host) _host->StartRoutine(WaitForSound(clip, 1.0f, [this] { TaskPlayHandler(); }));
}

void TaskVoice::TaskPlayHandler()
{
    if (_closed) return;
    GameEventManager::TriggerHideIconMegafone();
    GameEventManager::TriggerShowButtonRepetition();
    Subscribe();
    if (_ended) _ended();
}

void TaskVoice::Close()
{
    _closed = true;
    Unsubscribe();
}

} // namespace GameContents::TapKit
