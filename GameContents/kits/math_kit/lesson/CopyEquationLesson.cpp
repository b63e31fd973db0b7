/*
 * Runs a lesson in which every number of a row must be matched by a dragged copy. Each level
 * builds the row, plays the intro while the row appears, then plays the task voice while the
 * shuffled copies rise. Right drops add up in CorrectAnswerFound until the last one starts
 * FinishLevelCrnt, which moves the row, praises, reads out and hands over to CheckNextLevelCrnt.
 * That routine either starts the next level or ends the game. The blackout panel holds touches off
 * from the start of a level until its numbers stand, and again from the last right drop.
 */
#include "GameContents/kits/math_kit/lesson/CopyEquationLesson.h"

#include "GameContents/kits/lesson_template/hint/HintsManager.h"
#include "GameContents/kits/lesson_template/util/ExtensionMethods.h"
#include "GameContents/kits/lesson_template/voice/VoiceOver.h"
#include "GameContents/kits/math_kit/core/Settings.h"
#include "GameContents/kits/math_kit/numbers/NumberStill.h"
#include "GameContents/kits/math_kit/row/Sign.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "protocol/GameEventManager.h"

namespace GameContents::MathKit {

using LessonTemplate::HintsManager;
using LessonTemplate::MurrelSoundHelper;

void CopyEquationLesson::Start()
{
    CheckTasks(_taskListForLevel.Count(), [this](int i) { return WhyUnplayable(i); });
    if (!BeginLesson()) return;
    if (_playable.empty()) {
        engine::Log::Error("GameMain: no task can be played");
        return;
    }
    // An endless lesson counts levels from 0 and lets TaskIndexOf map them to tasks; otherwise the
    // index is the task's own place in the list.
    _currentTaskIndex = _endless ? 0 : FirstPlayable();
    StartRoutine(StartLevelCrtn());
}

std::string CopyEquationLesson::WhyUnplayable(int index)
{
    // Returns the first reason found, or an empty string when the task can be played. Each number
    // needs both a still for the row and a movable to drag, so a value with only one of them rules
    // the task out.
    ElementList task;
    if (!_taskListForLevel.GetTask(index, task)) return "its text cannot be read";
    if (!CommonObjects) return "no CommonObjects";
    for (const auto& e : task) {
        if (e.isNumber && !CommonObjects->FindNumberStill(e.number))
            return "Number still with this number value does not exist: " + std::to_string(e.number);
        if (e.isNumber && !CommonObjects->FindNumberMovable(e.number))
            return "Number movable with this number value does not exist: " + std::to_string(e.number);
        if (!e.isNumber && !CommonObjects->FindSign(e.sign))
            return "Sign with this sign type does not exist: " + std::to_string(int(e.sign));
    }
    return WhyVoicesMissing(index);
}

int CopyEquationLesson::TaskIndexOf(int current) const
{
    if (!_endless || _playable.empty()) return current;
    // Wraps over the playable tasks only: with playable tasks 0, 2 and 3, level 4 gives 4 % 3 = 1,
    // which is task 2.
    return _playable[std::size_t(current % int(_playable.size()))];
}

engine::Routine CopyEquationLesson::StartLevelCrtn()
{
    _taskSoundPlayed = false;
    BeginLevel();
    if (auto* hints = HintsManager::Inst()) hints->PauseHintTimer();
    if (_blackoutPanel) _blackoutPanel->SetBlockRaycastsInvisible(true);
    _taskOnScreen = TaskIndexOf(_currentTaskIndex);
    ElementList task;
    _taskListForLevel.GetTask(_taskOnScreen, task);
    _totalStepsInTask = 0;
    // Each number is one step and signs add nothing: "3 + 2 = 5" needs three right drops.
    for (const auto& e : task) _totalStepsInTask += e.isNumber;

    auto* pref = RowBlueprint();
    auto* el = pref ? engine::Instantiate(pref) : nullptr;
    auto* settings = Settings::Inst();
    if (!el || !el->Initalize(task, CommonObjects.Get(), settings ? settings->Colors : nullptr)) {
        // Checked at the start; a row that still fails is skipped rather than left hanging.
        engine::Log::Error("GameMain: task " + std::to_string(_taskOnScreen) + " could not be built");
        StartRoutine(CheckNextLevelCrnt());
        co_return;
    }
    el->GetSceneObject()->SetActive(true);
    el->GetTransform()->SetParent(_parentForTask.Get(), false);
    if (Layout && Layout->TopOutScreen) el->GetTransform()->SetPosition(Layout->TopOutScreen->Position());
    _el = el;
    CheckFit();

    // The voice getters take the running level index, not _taskOnScreen; in an endless lesson it
    // can lie past the end of the list.
    engine::AudioClipPtr intro = GetIntroSound(_currentTaskIndex);
    engine::AudioClipPtr taskVoice = GetTaskSound(_currentTaskIndex);
    Signal introEnded;
    // A repeat press would replace the intro and its callback would never come: presses wait
    // until the intro has ended.
    _introPlaying = true;
    PlayVoice(intro, bool(taskVoice), introEnded.Raiser());
    // The row appears while the intro plays, and the level goes on only when both are done.
    co_await StartRoutine(TaskAppearCrtn(_el));
    co_await WaitFor(introEnded);
    _introPlaying = false;

    if (auto* voice = MurrelSoundHelper::Inst()) voice->ShowHintButtonAfterMegaphone = true;
    // The voice can outlast the lesson, so its callback tests a Ref before touching members.
    engine::Ref<CopyEquationLesson> self = this;
    PlayVoice(taskVoice, false, [self] {
        if (!self) return;
        // Until this is set, AskForHintUnpause does nothing, so a number dropped during the task
        // voice cannot start the hint timer early.
        self->_taskSoundPlayed = true;
        self->UnpauseHintsUnlessHeld();
    });
    // The numbers rise while the task voice is still speaking; touches open when they stand,
    // without waiting for the voice. The task list is passed by reference and stays alive because
    // this routine waits here.
    co_await StartRoutine(MovablesAppearCrtn(task));
    if (_blackoutPanel) _blackoutPanel->SetBlockRaycastsInvisible(false);
}

EquationLine* CopyEquationLesson::RowBlueprint() const
{
    if (!CommonObjects) return nullptr;
    return _rowFromPlainBlueprint ? CommonObjects->EquationLinePref.Get() : CommonObjects->GetEquationLine();
}

LessonTemplate::HLGHelper* CopyEquationLesson::SlotGroupFor(int count) const
{
    if (_slotsFromGetter && _hlgGetter) return _hlgGetter->GetInstanceFor(count);
    // Layout settings cannot name scene blueprints; a scene without a getter uses its shape's group.
    auto* pref = CommonObjects ? CommonObjects->GetLayoutGroupForNm() : nullptr;
    return pref ? engine::Instantiate(pref) : nullptr;
}

void CopyEquationLesson::CheckFit()
{
    if (!_fitsRowToCanvas || !_canvas || !_el) return;
    // Brings the layout up to date first, so that the sizes read below belong to the row just
    // built.
    engine::Canvas::ForceUpdateCanvases();
    auto* canvasRt = dynamic_cast<engine::RectTransform*>(_canvas->GetTransform());
    auto* rowRt = dynamic_cast<engine::RectTransform*>(_el->GetTransform());
    if (!canvasRt || !rowRt || rowRt->SizeDelta().x <= 0) return;
    const float ratio = canvasRt->SizeDelta().x / rowRt->SizeDelta().x;
    // A row of 1250 on a canvas of 1000 gives ratio 0.8 and scale 0.72, the 0.9 leaving a margin.
    // A row that fits gets scale 1, which also undoes the shrinking done for an earlier, wider
    // row.
    const float scale = ratio < 1 ? ratio * 0.9f : 1.0f;
    for (const auto& parent : {_parentForNm, _parentForNMHlg, _parentForTask})
        if (parent) parent->SetLocalScale({scale, scale, scale});
}

engine::Routine CopyEquationLesson::MovablesAppearCrtn(const ElementList& task)
{
    for (const auto& e : task)
        if (e.isNumber)
            if (auto* pref = CommonObjects->FindNumberMovable(e.number)) _nmList.emplace_back(engine::Instantiate(pref));
    LessonTemplate::ExtensionMethods::Shuffle(_nmList);
    auto* settings = Settings::Inst();
    for (const auto& nm : _nmList) {
        // The count runs on from level to level: three numbers in the first level take colours 0
        // to 2, and the next level begins at 3. It is taken after the shuffle, so colours do not
        // follow the order of the row.
        const int k = _totalCreatedNumberMovablesHistory++;
        if (settings && settings->Colors)
            nm->SetColors(settings->Colors->GetMovableInsiedInexNoRange(k), settings->Colors->GetMovableOutsideIndexNoRange(k));
        nm->GetTransform()->SetParent(_parentForNm.Get(), false);
    }
    // The slot group is chosen by how many numbers were made, so the list has to be complete
    // before this call.
    PlaceSlotGroup(SlotGroupFor(int(_nmList.size())), 1);
    co_await NumbersRiseCrtn();
}

bool CopyEquationLesson::CheckMatch(LessonTemplate::ICheckableAgainst* ca, LessonTemplate::ICheckable* c)
{
    auto* ns = dynamic_cast<NumberStill*>(ca);
    auto* nm = dynamic_cast<NumberMovable*>(c);
    if (!ns || !nm) return false;
    // A number already matched refuses another copy unless the lesson keeps done numbers matching.
    // With a value that occurs twice in the row, this sends the second copy to the number still
    // open.
    if (!_matchesDoneNumbers && ns->IsDone()) return false;
    return ns->MyNumber() == nm->MyNumber();
}

void CopyEquationLesson::CorrectAnswerFound(LessonTemplate::ICheckableAgainst* ca, NumberMovable* nm)
{
    if (_rightDropRestartsHints)
        if (auto* hints = HintsManager::Inst()) hints->UnpauseHintTimer();
    if (ca) ca->SetIsDone(true);
    if (nm) nm->IsDone = true;
    if (_matchesDoneNumbers)
        if (auto* ns = dynamic_cast<NumberStill*>(ca)) ns->SetDone();
    // Testing for equality starts the finish once, on the drop that reaches the total; a later
    // call would go past it.
    if (++_stepsInTaskCompleted == _totalStepsInTask) StartRoutine(FinishLevelCrnt());
}

void CopyEquationLesson::AskForHintUnpause()
{
    if (!_taskSoundPlayed) return;
    if (auto* hints = HintsManager::Inst()) hints->UnpauseHintTimer();
}

engine::Routine CopyEquationLesson::FinishLevelCrnt()
{
    // Locked before the first wait, so a press during the drop or the praise cannot start the task
    // voice.
    _repetitionButtonLocked = true;
    if (auto* hints = HintsManager::Inst()) hints->ResetHintTimerAndPause();
    if (_blackoutPanel) _blackoutPanel->SetBlockRaycastsInvisible(true);
    co_await engine::WaitForSeconds{Se->DropDelay()};
    Signal dropped, praised;
    if (_el) engine::DOMoveY(_el->GetTransform(), 0, Se->DropTime()).SetEase(Se->DropEase()).OnComplete(dropped.Raiser());
    else dropped.Raiser()();
    PlayVoice(GetEmotionSound(_currentTaskIndex), true, praised.Raiser());
    // Drop and praise run side by side; the longer of the two decides when the reading begins.
    co_await WaitFor(dropped);
    co_await WaitFor(praised);
    co_await engine::WaitForSeconds{Se->AfterDropDelay()};
    // Copied out of the row, so the reading owns its list of elements.
    Elements elements = _el ? _el->_taskElementsNoHidden : Elements{};
    co_await ReadOutCrtn(std::move(elements));
    if (auto* voice = MurrelSoundHelper::Inst()) voice->InterruptSoundHard(true, true);
    StartRoutine(CheckNextLevelCrnt());
}

engine::Routine CopyEquationLesson::CheckNextLevelCrnt()
{
    // An endless lesson has a next level every time; otherwise a negative index means that no
    // playable task is left.
    const int next = _endless ? _currentTaskIndex + 1 : NextPlayable(_currentTaskIndex);
    if (next >= 0) {
        co_await FadeRowAndBlackoutCrtn();
        if (!_endless) _repetitionButtonLocked = false;
        _currentTaskIndex = next;
        StartRoutine(StartLevelCrtn());
        _repetitionButtonLocked = false;
        co_return;
    }
    // The finishing voice is not waited for: the game ends when the last row has faded out.
    PlayVoice(GetFinishSound(_currentTaskIndex), false);
    engine::Ref<CopyEquationLesson> self = this;
    auto finish = [self] {
        // The flag keeps the finish event to one, however often this callback runs.
        if (!self || self->_finished) return;
        self->_finished = true;
        GameEventManager::TriggerFinish();
    };
    if (_el) _el->FadeOut(finish);
    else finish();
}

void CopyEquationLesson::RepetitionButtonClickHandler()
{
    if (_repetitionButtonLocked || _introPlaying) return;
    auto* voice = MurrelSoundHelper::Inst();
    if (!voice || voice->RepetitionButtonDoesNothing) return;
    // Set before playing, so further presses return at the test above for as long as the flag
    // stays up.
    voice->RepetitionButtonDoesNothing = true;
    voice->PlayInterruptableSound(GetTaskSound(_currentTaskIndex), true, false, false, {});
}

bool CopyEquationLesson::GetHintPositions(engine::Vector2& startPos, engine::Vector2& endPos,
                                          engine::SceneObject*& objectOnHint)
{
    if (!_el) return false;
    for (const auto& nm : _nmList) {
        // Skips numbers already placed and those without a base position, from which the hint has
        // to start.
        if (!nm || nm->IsDone || !nm->InMo || !nm->InMo->MyBasePosRt) continue;
        for (const auto& ns : _el->_nsList) {
            if (!ns || ns->IsDone() || ns->MyNumber() != nm->MyNumber()) continue;
            objectOnHint = nm->GetSceneObject();
            const auto slot = nm->InMo->MyBasePosRt->Position();
            startPos = {slot.x, slot.y};
            const auto target = ns->GetTransform()->Position();
            endPos = {target.x, target.y};
            return true;
        }
        // Only the first usable number is tried: if no open number in the row has its value, no
        // hint is given.
        return false;
    }
    return false;
}

} // namespace GameContents::MathKit
