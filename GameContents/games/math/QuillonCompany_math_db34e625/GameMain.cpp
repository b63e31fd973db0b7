/*
 * Runs the endless level cycle as a chain of coroutines, with voices drawn by the task's sign. The
 * intro routine plays the introduction and the task voice one after the other. The finish routine
 * locks the level, plays the praise and the drops, reads the row out and hands over to the
 * next-level routine, which fades the row, pauses and starts a level again. The task index is not
 * advanced here; PrepareTask renews the task at that index instead.
 */
#include "GameContents/games/math/QuillonCompany_math_db34e625/GameMain.h"

#include "GameContents/kits/lesson_template/sound/SoundManager.h"
#include "GameContents/kits/lesson_template/sound/Sounds.h"
#include "GameContents/kits/lesson_template/voice/VoiceOver.h"

namespace GameContents::QuillonCompany_math_db34e625 {

using LessonTemplate::SignType;
using LessonTemplate::VoiceOver;
using MathKit::LengthOf;

GameMain::GameMain()
{
    _touchesOpenWhenNumbersStand = true;
    _layoutBeforeResultWidth = true;
}

// The settings are kept in their own type as well as handed to the base, because the pause in
// CheckNextLevelCrnt is not part of EquationTimings. Without settings the base gets null and that
// pause is zero.
std::shared_ptr<const MathKit::EquationTimings> GameMain::TakeTimings()
{
    auto* settings = Settings::Inst();
    _game = settings ? settings->Game : nullptr;
    return _game;
}

// Only the first sign counts: a task with the signs Plus, Minus is voiced as Plus. A missing task,
// or one without signs, gives None, which WhyVoicesMissing reports.
SignType GameMain::GetSignType(int taskIndex)
{
    auto* task = _taskListForLevel.GetTask(taskIndex);
    if (!task || task->GetSignTypesAsCopy().empty()) return SignType::None;
    return task->GetSignTypesAsCopy()[0];
}

engine::AudioClipPtr GameMain::GetIntroSound(int taskIndex)
{
    auto* general = LessonTemplate::Sounds::General();
    return general ? general->GetRandomIntroStart(GetSignType(taskIndex)) : nullptr;
}

// Each call draws again, so a repeat may bring a different voice from the one heard first.
engine::AudioClipPtr GameMain::GetTaskSound(int taskIndex)
{
    auto* general = LessonTemplate::Sounds::General();
    auto* task = _taskListForLevel.GetTask(taskIndex);
    if (!general || !task) return nullptr;
    return general->GetRandomTaskSound(GetSignType(taskIndex), task->HiddenResult());
}

engine::AudioClipPtr GameMain::GetFinishSound(int)
{
    auto* general = LessonTemplate::Sounds::General();
    return general ? general->GetRandomFinishSound() : nullptr;
}

std::string GameMain::WhyVoicesMissing(int index)
{
    auto* general = LessonTemplate::Sounds::General();
    auto* task = _taskListForLevel.GetTask(index);
    if (!general || !task) return "no general sounds";
    if (GetSignType(index) == SignType::None) return "the task has no sign";
    // Every draw must give a clip. A random task may be drawn with either sign and either gap.
    const bool drawn = task->GetRandomTask().signType == SignType::None;
    std::vector<SignType> signs{GetSignType(index)};
    std::vector<bool> resultHidden{task->HiddenResult()};
    // A drawn task is checked for four pairs, Plus and Minus each with the result hidden and
    // shown, since a later level may bring any of them.
    if (drawn) {
        signs = {SignType::Plus, SignType::Minus};
        resultHidden = {true, false};
    }
    for (SignType sign : signs) {
        const auto& own = sign == SignType::Minus ? general->_introStartSub : general->_introStartAdd;
        // The shared introductions must not be empty for any sign; the sign's own list may be
        // empty only for Equals.
        if (general->_introStartUni.empty() || (sign != SignType::Equals && own.empty()))
            return "no introduction voice for the sign " + std::to_string(int(sign));
        for (bool result : resultHidden) {
            const auto& bySign = sign == SignType::Minus ? general->_taskSub : general->_taskAdd;
            // A hidden result is served by the result list alone. For another gap either list will
            // do: with _taskUni empty, one clip in _taskAdd is enough for Plus.
            const bool any = result ? !general->_taskResult.empty() : !general->_taskUni.empty() || !bySign.empty();
            if (!any) return "no task voice for the sign " + std::to_string(int(sign));
        }
    }
    return "";
}

void GameMain::PrepareTask(int index)
{
    // A random task gets a new equation, and a new covered number, at every level.
    _taskListForLevel.InitializeTask(index);
}

engine::Routine GameMain::PlayIntroTaskSounds()
{
    engine::AudioClipPtr intro = GetIntroSound(_currentTaskIndex);
    engine::AudioClipPtr task = GetTaskSound(_currentTaskIndex);
    PlayVoice(intro, true);
    // Waits out the introduction so that the task voice does not start over it.
    co_await engine::WaitForSeconds{LengthOf(intro)};
    // The helper shows the repeat button itself when this voice's megaphone goes down.
    if (auto* voice = VoiceOver::Inst()) voice->ShowHintButtonAfterMegaphone = true;
    // The flag above is set between the two voices, so that it acts on this one's megaphone and
    // not on the introduction's.
    PlayVoice(task, false);
    co_await engine::WaitForSeconds{LengthOf(task)};
    TaskVoicesEnded();
}

engine::Routine GameMain::FinishLevelCrnt()
{
    LockForLevelEnd();
    co_await engine::WaitForSeconds{Se->DropDelay()};
    co_await FadeGapCrtn();
    // Cleared before the praise plays, or the end of its megaphone could bring the repeat button
    // back in a level that is already over.
    if (auto* voice = VoiceOver::Inst()) voice->ShowHintButtonAfterMegaphone = false;
    auto* general = LessonTemplate::Sounds::General();
    PlayVoice(general ? general->GetRandomEmotion() : nullptr, false);
    co_await StartRoutine(DropNmsCrtn());
    LessonTemplate::SoundManager::Play(general ? general->FinishTaskMagic() : nullptr);
    co_await StartRoutine(DropNssCrtn());
    co_await engine::WaitForSeconds{Se->AfterDropDelay()};
    co_await ReadOutCrtn();
    if (auto* voice = VoiceOver::Inst()) voice->InterruptSoundHard(true, true);
    // Started but not awaited, so this routine ends here and the endless levels do not pile up as
    // routines waiting inside one another.
    StartRoutine(CheckNextLevelCrnt());
}

engine::Routine GameMain::CheckNextLevelCrnt()
{
    co_await FadeRowCrtn();
    co_await engine::WaitForSeconds{_game ? _game->WaitBeforeNextLevel() : 0.0f};
    // Unlocked only after the fade and the pause, just before the new level starts; until then
    // RepetitionButtonClickHandler drops each press.
    _repetitionButtonLocked = false;
    StartRoutine(StartLevelCrtn());
}

void GameMain::RepetitionButtonClickHandler()
{
    if (_repetitionButtonLocked) return;
    auto* voice = VoiceOver::Inst();
    if (!voice || voice->RepetitionButtonDoesNothing) return;
    // Set before the voice starts, so a second press is ignored until the flag is cleared again.
    voice->RepetitionButtonDoesNothing = true;
    voice->PlayInterruptableSound(GetTaskSound(_currentTaskIndex), true, false, false, {});
}

} // namespace GameContents::QuillonCompany_math_db34e625
