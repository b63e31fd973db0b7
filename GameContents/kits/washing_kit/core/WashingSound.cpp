/*
 * Passes sound and hint-timer requests from the washing parts to the scene's lesson singletons.
 * Apart from PlayEffect, each function looks its singleton up anew and does nothing, or gives
 * null, when there is none, so callers need no check for the scene. The hint functions write the
 * manager's own fields and keep no state here.
 */
#include "GameContents/kits/washing_kit/core/WashingSound.h"

#include "GameContents/kits/lesson_template/hint/HintsManager.h"
#include "GameContents/kits/lesson_template/sound/SoundManager.h"
#include "GameContents/kits/lesson_template/sound/Sounds.h"
#include "GameContents/kits/lesson_template/sound/WaitableSoundHelper.h"

namespace GameContents::WashingKit {

namespace WashingSound {
const LessonTemplate::SoundsGen* Gen()
{
    auto* sounds = LessonTemplate::Sounds::Inst();
    // Null also when the holder exists but its `G` is unset, so test the result before use.
    return sounds ? sounds->G.get() : nullptr;
}
const LessonTemplate::SoundsSpec* Spec()
{
    auto* sounds = LessonTemplate::Sounds::Inst();
    return sounds ? sounds->S.get() : nullptr;
}
void PlayEffect(const engine::AudioClipPtr& clip) { LessonTemplate::SoundManager::Play(clip); }
void Play(const engine::AudioClipPtr& clip, WaitableSoundType type, bool interruptOld, bool loop)
{
    if (auto* helper = LessonTemplate::WaitableSoundHelper::Inst()) helper->Play(clip, type, interruptOld, loop);
}
void Pause(WaitableSoundType type)
{
    if (auto* helper = LessonTemplate::WaitableSoundHelper::Inst()) helper->Pause(type);
}
void Stop(WaitableSoundType type)
{
    if (auto* helper = LessonTemplate::WaitableSoundHelper::Inst()) helper->Stop(type);
}
} // namespace WashingSound

namespace HintTimer {
// Clears the timeout and the ready flag too, so a later Unpause does not carry on from the old
// values.
void ResetAndPause()
{
    if (auto* hints = LessonTemplate::HintsManager::Inst()) {
        hints->_currentHintTimeout = 0;
        hints->_hintIsReady = false;
        hints->_paused = true;
    }
}
// Keeps the timeout and the ready flag, so Unpause resumes from them.
void PauseOnly()
{
    if (auto* hints = LessonTemplate::HintsManager::Inst()) hints->_paused = true;
}
void Unpause()
{
    if (auto* hints = LessonTemplate::HintsManager::Inst()) hints->_paused = false;
}
// `_paused` is left alone: a paused timer stays paused until Unpause.
void Reset()
{
    if (auto* hints = LessonTemplate::HintsManager::Inst()) {
        hints->_currentHintTimeout = 0;
        hints->_hintIsReady = false;
    }
}
} // namespace HintTimer

} // namespace GameContents::WashingKit
