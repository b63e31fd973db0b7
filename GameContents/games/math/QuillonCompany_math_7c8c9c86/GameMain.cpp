/*
 * Speaks the equation lesson's tasks and carries it from one level to the next.
 * PlayIntroTaskSounds voices the current task and then shows the repeat button. FinishLevelCrnt
 * praises, drops the numbers and reads the equation out, then hands over to CheckNextLevelCrnt,
 * which starts another level or ends the lesson. _currentTaskIndex picks the task clips
 * throughout, and _repetitionButtonLocked makes the repeat handler ignore presses.
 */
#include "GameContents/games/math/QuillonCompany_math_7c8c9c86/GameMain.h"

#include "GameContents/kits/lesson_template/sound/SoundManager.h"
#include "GameContents/kits/lesson_template/sound/Sounds.h"
#include "GameContents/kits/lesson_template/voice/VoiceOver.h"

#include "protocol/GameEventManager.h"

namespace GameContents::QuillonCompany_math_7c8c9c86 {

using LessonTemplate::MurrelSoundHelper;
using MathKit::LengthOf;
using MathKit::Signal;
using MathKit::WaitFor;

// Only the first task voice is required, since PlayIntroTaskSounds skips the second when it is
// null.
std::string GameMain::WhyVoicesMissing(int index)
{
    auto* voices = LessonTemplate::Sounds::Specific();
    return voices && voices->TaskOneSound(index) ? "" : "no task voice";
}

engine::Routine GameMain::PlayIntroTaskSounds()
{
    auto* voices = LessonTemplate::Sounds::Specific();
    engine::AudioClipPtr one = voices ? voices->TaskOneSound(_currentTaskIndex) : nullptr;
    engine::AudioClipPtr two = voices ? voices->TaskTwoSound(_currentTaskIndex) : nullptr;
    if (_currentTaskIndex == FirstPlayable()) {
        engine::AudioClipPtr intro = voices ? voices->intro : nullptr;
        PlayVoice(intro, true);
        co_await engine::WaitForSeconds{LengthOf(intro)};
    }
    // Touches open after the intro but before the task voices, so a right answer can arrive while
    // this routine is still speaking.
    if (_blackoutPanel) _blackoutPanel->SetBlockRaycastsInvisible(false);
    // The repeat button comes back after a repeat voice on every level, not only the first.
    if (auto* voice = MurrelSoundHelper::Inst()) voice->ShowHintButtonAfterMegaphone = true;
    PlayVoice(one, bool(two));
    co_await engine::WaitForSeconds{LengthOf(one)};
    if (two) {
        PlayVoice(two, false);
        co_await engine::WaitForSeconds{LengthOf(two)};
    }
    GameEventManager::TriggerShowButtonRepetition();
    TaskVoicesEnded();
}

engine::Routine GameMain::FinishLevelCrnt()
{
    LockForLevelEnd();
    co_await engine::WaitForSeconds{Se->DropDelay()};
    co_await FadeGapCrtn();
    auto* voices = LessonTemplate::Sounds::Specific();
    // The praise runs alongside both drops; the wait on this signal below holds the read-out until
    // the voice has ended, even when the drops finish sooner.
    Signal praised;
    PlayVoice(voices ? voices->EmotionSound(_currentTaskIndex) : nullptr, true, praised.Raiser());
    LessonTemplate::Sounds::PlayGeneral(&LessonTemplate::SoundsGen::FinishTaskMagic);
    co_await StartRoutine(DropNmsCrtn());
    co_await StartRoutine(DropNssCrtn());
    co_await WaitFor(praised);
    co_await engine::WaitForSeconds{Se->AfterDropDelay()};
    co_await ReadOutCrtn();
    if (auto* voice = MurrelSoundHelper::Inst()) voice->InterruptSoundHard(true, true);
    StartRoutine(CheckNextLevelCrnt());
}

engine::Routine GameMain::CheckNextLevelCrnt()
{
    // A negative index means no playable task is left, and the lesson goes on to its finishing
    // voice.
    const int next = NextPlayable(_currentTaskIndex);
    if (next >= 0) {
        co_await FadeRowAndBlackoutCrtn();
        _repetitionButtonLocked = false;
        _currentTaskIndex = next;
        StartRoutine(StartLevelCrtn());
        co_return;
    }
    _repetitionButtonLocked = true;
    auto* voices = LessonTemplate::Sounds::Specific();
    Signal finished;
    PlayVoice(voices ? voices->finishClip : nullptr, false, finished.Raiser());
    co_await WaitFor(finished);
    if (_el) _el->FadeOut();
    GameEventManager::TriggerFinish();
}

void GameMain::RepetitionButtonClickHandler()
{
    if (_repetitionButtonLocked) return;
    auto* voice = MurrelSoundHelper::Inst();
    if (!voice || voice->RepetitionButtonDoesNothing) return;
    // Set before the clip starts, so a second press during the voice returns at the check above.
    voice->RepetitionButtonDoesNothing = true;
    auto* voices = LessonTemplate::Sounds::Specific();
    if (!voices) return;
    // The second task voice is the one repeated; a task with a single voice falls back on its
    // first.
    engine::AudioClipPtr clip = voices->TaskTwoSound(_currentTaskIndex);
    if (!clip) clip = voices->TaskOneSound(_currentTaskIndex);
    voice->PlayInterruptableSound(clip, true, false, false, {});
}

} // namespace GameContents::QuillonCompany_math_7c8c9c86
