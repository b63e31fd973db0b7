/*
 * Plays a task line while switching the megaphone and the repeat button around it, and replays the
 * last line on request. PlayRepetition leads through DelayedPlayRepetiion to PlayAudio with
 * lastAudio, which the game sets when it asks a task.
 */
#include "GameContents/kits/presented_lesson_kit/TaskVoice.h"

#include "protocol/GameEventManager.h"

namespace GameContents::PresentedLessonKit {

engine::Routine TaskVoiceElement::PlayAudio(engine::AudioClipPtr audioClip, FollowUp callback, float delay,
                                            bool canShowButtonRep)
{
    // No delay still waits to the next frame.
    co_await engine::WaitForSeconds{delay};
    GameEventManager::TriggerHideButtonRepetition();
    GameEventManager::TriggerShowIconMegafone();
    // Without a clip nothing is started, yet the callback still runs, so a silent line does not
    // stop the lesson.
    if (_audioSource && audioClip) _audioSource->PlayOneShot(audioClip);
    while (SourcePlaying()) co_yield nullptr;
    GameEventManager::TriggerHideIconMegafone();
    if (canShowButtonRep) GameEventManager::TriggerShowButtonRepetition();
    if (callback) co_await callback();
}

void TaskVoiceElement::PlayRepetition()
{
    // A request made while the source sounds is dropped, not queued.
    if (SourcePlaying()) return;
    StartRoutine(DelayedPlayRepetiion());
}

engine::Routine TaskVoiceElement::DelayedPlayRepetiion()
{
    // Passes false because this routine shows the button itself, timed by the clip's length.
    StartRoutine(PlayAudio(lastAudio, {}, 0, false));
    if (lastAudio) co_await engine::WaitForSeconds{lastAudio->Length()};
    GameEventManager::TriggerShowButtonRepetition();
}

void TaskVoiceElement::HideButtonRepetition()
{
    GameEventManager::TriggerHideButtonRepetition();
    GameEventManager::TriggerShowIconMegafone();
}

} // namespace GameContents::PresentedLessonKit
