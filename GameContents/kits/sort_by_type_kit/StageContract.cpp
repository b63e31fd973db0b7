/*
 * Ties a stage's spoken clips, megaphone icon, repeat button and idle hand to one completion,
 * `_end`. Speaking runs as routines that keep the playing sound's id in a variable of the caller,
 * so calls sharing that variable act as one voice. SceneVoice passes an id stored per module
 * through the same routine. Variables passed by reference must outlive the routine using them.
 */
#include "GameContents/kits/sort_by_type_kit/StageContract.h"

#include "GameContents/kits/sort_by_type_kit/Words.h"
#include "GameContents/kits/toolkit/core/ModuleContext.h"

#include "engine/audio/Audio.h"
#include "engine/audio/SoundManager.h"
#include "protocol/GameEventManager.h"

namespace GameContents::SortByTypeKit {

void StageContract::CloseStage()
{
    // Stopping the sounds lets SpeakWhilePlaying end by itself, but SpeakForItsLength goes on
    // waiting for its clip's length.
    engine::SoundManager::StopAllUISounds();
    GameEventManager::TriggerHideIconMegafone();
    StopListening();
    GameEventManager::TriggerHideButtonRepetition();
    _end.TrySetResult();
}

void StageContract::ListenRepetition()
{
    GameEventManager::TriggerShowButtonRepetition();
    HearRepetition();
}

void StageContract::HearRepetition()
{
    _repeat.Subscribe();
}

void StageContract::StopListening()
{
    _repeat.Unsubscribe();
}

void StageContract::OnDestroy() { StopListening(); }

engine::WaitUntil StageContract::Awaiting(engine::Task<> task)
{
    return engine::WaitUntil{[task] { return task.IsCompleted(); }};
}

engine::Routine StageContract::RepeatTask(engine::AudioClipPtr clip, int& voiceId)
{
    GameEventManager::TriggerHideButtonRepetition();
    co_await SpeakForItsLength(std::move(clip), true, voiceId);
    // The wait outlasts a sound cut by CloseStage, so without this test the button could reappear
    // on a closed stage. If the voice was already playing, the clip is dropped and the button
    // returns at once.
    if (!Ended()) GameEventManager::TriggerShowButtonRepetition();
}

engine::Routine StageContract::IdleHand(bool& action, std::function<bool()> point, std::function<bool()> current)
{
    while (true) {
        co_await engine::WaitForSeconds{8.0f};
        if (current && !current()) co_return;
        // A set `action` short-circuits `point`: after a touch at 3 s, the check at 8 s only
        // clears the flag, and the hand can first play at 16 s.
        if (!action && !point()) co_return;
        action = false;
    }
}

engine::Routine StageContract::SpeakWhilePlaying(engine::AudioClipPtr clip, bool needOffMegafone)
{
    if (!clip) co_return;
    const int id = engine::SoundManager::PlayUISound(clip);
    auto audio = engine::SoundManager::GetUISoundAudio(id);
    GameEventManager::TriggerShowIconMegafone();
    while (audio && audio->IsPlaying()) co_yield nullptr;
    if (needOffMegafone) GameEventManager::TriggerHideIconMegafone();
}

engine::Routine StageContract::SpeakForItsLength(engine::AudioClipPtr clip, bool needOffMegafone, int& voiceId, bool& spoken,
                                                 Busy busy)
{
    // Cleared before the early exits and set only after the full wait, so a routine stopped midway
    // leaves it false.
    spoken = false;
    if (!clip) co_return;
    if (InterfaceSoundPlaying(voiceId)) {
        if (busy == Busy::DropsTheClip) co_return;
        engine::SoundManager::StopAllUISounds();
    }
    voiceId = engine::SoundManager::PlayUISound(clip);
    GameEventManager::TriggerShowIconMegafone();
    co_await engine::WaitForSeconds{clip->Length()};
    voiceId = kNoVoice;
    if (needOffMegafone) GameEventManager::TriggerHideIconMegafone();
    spoken = true;
}

engine::Routine StageContract::SpeakForItsLength(engine::AudioClipPtr clip, bool needOffMegafone, int& voiceId)
{
    bool spoken = false;
    co_await SpeakForItsLength(std::move(clip), needOffMegafone, voiceId, spoken);
}

engine::Routine SceneVoice::Speak(Toolkit::ModuleContext& module, engine::AudioClipPtr clip, bool needOffMegafone)
{
    co_await StageContract::SpeakForItsLength(std::move(clip), needOffMegafone, Id(module));
}

void SceneVoice::Reset(Toolkit::ModuleContext& module) { Id(module) = StageContract::kNoVoice; }

int& SceneVoice::Id(Toolkit::ModuleContext& module) { return module.Family<SceneVoice>().id; }

} // namespace GameContents::SortByTypeKit
