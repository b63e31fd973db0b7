/*
 * Runs a lesson in which one number of the row is covered and the child drags the right one from
 * several into the gap. Start sorts out unplayable tasks; StartLevelCrtn then builds the row, the
 * offered numbers and their colours, and runs the voices beside the appearance. The first right
 * drop stops those voices, puts the number in the row and starts the level's finish. Hints open
 * only through TaskVoicesEnded. The routines for fading the gap and for moving the numbers are
 * steps of the level's end, each waiting out its own animation.
 */
#include "GameContents/kits/math_kit/lesson/CoveredEquationLesson.h"

#include "GameContents/kits/lesson_template/hint/HintsManager.h"
#include "GameContents/kits/lesson_template/sound/SoundManager.h"
#include "GameContents/kits/lesson_template/sound/Sounds.h"
#include "GameContents/kits/lesson_template/util/ExtensionMethods.h"
#include "GameContents/kits/lesson_template/voice/VoiceOver.h"
#include "GameContents/kits/math_kit/core/Settings.h"
#include "GameContents/kits/math_kit/numbers/NumberStill.h"
#include "GameContents/kits/math_kit/row/Hidden.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "protocol/GameEventManager.h"

#include <algorithm>

namespace GameContents::MathKit {

using LessonTemplate::HintsManager;
using LessonTemplate::MurrelSoundHelper;
using LessonTemplate::SoundManager;

void CoveredEquationLesson::Start()
{
    // The tasks are prepared before the check below reads them by index.
    _taskListForLevel.InitializeAllTasks();
    CheckTasks(_taskListForLevel.Count(), [this](int i) { return WhyUnplayable(i); });
    if (!BeginLesson()) return;
    _currentTaskIndex = FirstPlayable();
    if (_playable.empty()) {
        engine::Log::Error("GameMain: no task can be played");
        NothingToPlay();
        return;
    }
    StartRoutine(StartLevelCrtn());
}

std::string CoveredEquationLesson::WhyUnplayable(int index)
{
    auto* task = _taskListForLevel.GetTask(index);
    if (!task) return "no task";
    if (!CommonObjects) return "no CommonObjects";
    auto why = EquationLine::CheckTask(*CommonObjects, *task);
    if (!why.empty()) return why;
    why = WhyVoicesMissing(index);
    if (!why.empty()) return why;
    // The covered number needs a draggable twin, and the others need values absent from the row.
    std::vector<int> values;
    for (const auto& e : task->GetAsArrayListReadOnly())
        if (e.isNumber) values.push_back(e.number);
    if (task->RandomHidden() || _taskListForLevel._draw == TaskDraw::Coin) {
        // Any number but the result may be covered: each needs its twin.
        for (std::size_t i = 0; i < values.size(); ++i)
            if (!CommonObjects->FindNumberMovable(values[i]))
                return "Number movable with this number value does not exist: " + std::to_string(values[i]);
    } else {
        // For "2 + 3 = 5", a hidden result covers 5 and otherwise the second number, 3, is
        // covered. With fewer than two numbers the value stays -1, and the lookup decides.
        int covered = -1;
        if (task->HiddenResult()) covered = values.back();
        else if (values.size() > 1) covered = values[1];
        if (!CommonObjects->FindNumberMovable(covered))
            return "Number movable with this number value does not exist: " + std::to_string(covered);
    }
    int absent = 0;
    for (const auto& p : CommonObjects->nmPrefList)
        if (p && std::find(values.begin(), values.end(), p->MyNumber()) == values.end()) ++absent;
    // CreateNMList offers as many numbers as the row has. With movables 0 to 9 and "2 + 3 = 5",
    // seven values are absent and three are needed, so the task passes.
    if (absent < int(values.size())) return "too few numbers outside the equation to offer";
    return "";
}

engine::Routine CoveredEquationLesson::StartLevelCrtn()
{
    _taskSoundPlayed = false;
    // Together with the cleared _taskSoundPlayed, this keeps AskForHintUnpause idle until
    // TaskVoicesEnded changes both.
    _lockHintManipulations = true;
    BeginLevel();
    if (auto* hints = HintsManager::Inst()) hints->PauseHintTimer();
    if (_blackoutPanel) _blackoutPanel->SetBlockRaycastsInvisible(true);
    TaskForLevel* task = _taskListForLevel.GetTask(_currentTaskIndex);
    PrepareTask(_currentTaskIndex);
    // There is one gap to fill, so the first right drop completes the level.
    _totalStepsInTask = 1;
    std::string why = task ? WhyUnplayable(_currentTaskIndex) : "no task";
    // WhyUnplayable is asked again for this level, and its answer guards BuildLevel, which uses
    // CommonObjects without a test of its own.
    const bool built = why.empty() && BuildLevel(*task);
    if (!built) {
        // Checked at the start; a row that still fails is skipped rather than left hanging.
        engine::Log::Error("GameMain: task " + std::to_string(_currentTaskIndex) + " could not be built " + why);
        StartRoutine(CheckNextLevelCrnt());
        co_return;
    }
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    // The handle is kept so that a right drop can stop the voices midway; the routine is not
    // waited for here.
    _introSoundsCrtn = StartRoutine(PlayIntroTaskSounds());
    co_await StartRoutine(TaskAppearCrtn(_el));
    co_await StartRoutine(MovablesAppearCrtn(task));
    // When the flag is off, the panel stays closed here and has to be opened elsewhere.
    if (_touchesOpenWhenNumbersStand && _blackoutPanel) _blackoutPanel->SetBlockRaycastsInvisible(false);
}

void CoveredEquationLesson::TaskVoicesEnded()
{
    UnpauseHintsUnlessHeld();
    _taskSoundPlayed = true;
    _lockHintManipulations = false;
    // The voices are over, so the handle is dropped and a later right drop has no routine to stop.
    _introSoundsCrtn.reset();
}

bool CoveredEquationLesson::BuildLevel(TaskForLevel& task)
{
    // The order matters: the offered numbers are derived from the row's numbers and its gap, and
    // the colouring goes through both lists.
    if (!CreateEquationLineStuff(task)) return false;
    CreateNMList();
    ColorAllNumbers();
    auto* pref = CommonObjects->GetLayoutGroupForNm(&task);
    PlaceSlotGroup(pref ? engine::Instantiate(pref) : nullptr, 1);
    return true;
}

engine::Routine CoveredEquationLesson::MovablesAppearCrtn(TaskForLevel*)
{
    co_await NumbersRiseCrtn();
}

bool CoveredEquationLesson::CreateEquationLineStuff(TaskForLevel& task)
{
    auto* pref = CommonObjects ? CommonObjects->GetEquationLine(&task) : nullptr;
    if (!pref) {
        engine::Log::Error("GameMain: no equation row blueprint");
        return false;
    }
    auto* el = engine::Instantiate(pref);
    el->GetSceneObject()->SetActive(true);
    // Kept before Initalize runs, so a row that fails to build is still held in _el when the level
    // is skipped.
    _el = el;
    auto* settings = Settings::Inst();
    auto colors = settings ? settings->Colors : nullptr;
    el->GetTransform()->SetParent(_parentForTask.Get(), false);
    if (Layout && Layout->TopOutScreen) el->GetTransform()->SetPosition(Layout->TopOutScreen->Position());
    if (!el->Initalize(CommonObjects.Get(), colors, task)) return false;
    auto* group = el->ResultLayoutGroup.Get();
    // A row without a separate result layout is complete at this point.
    if (!group) return true;
    group->GetSceneObject()->SetActive(true);
    auto* groupRt = dynamic_cast<engine::RectTransform*>(group->GetTransform());
    // The layout leaves the row for its own parent, so its scale and position are reset to stand
    // at that parent's origin.
    groupRt->SetParent(_parentForTaskClone.Get(), false);
    groupRt->SetLocalScale({1, 1, 1});
    groupRt->SetLocalPosition({0, 0, 0});
    if (_layoutBeforeResultWidth) engine::Canvas::ForceUpdateCanvases();
    float sum = 0;
    for (auto* rt : group->GetAllElements()) sum += rt->SizeDelta().x;
    // Only the element widths are summed, not the gaps between them. Widths of 200, 100 and 200 in
    // a parent 450 wide give 500, so the layout is centred and made 500 wide; at 500 or more the
    // parent is left to set the size.
    if (_parentForTaskClone && sum > _parentForTaskClone->GetRect().width) {
        groupRt->SetAnchorMin({0.5f, 0.5f});
        groupRt->SetAnchorMax({0.5f, 0.5f});
        groupRt->SetSizeDelta({sum, groupRt->SizeDelta().y});
        groupRt->SetAnchoredPosition({0, 0});
    }
    return true;
}

void CoveredEquationLesson::CreateNMList()
{
    std::vector<int> values;
    NumberMovable* answer = nullptr;
    for (const auto& ns : _el->_nsList) {
        values.push_back(ns->MyNumber());
        // The answer is the movable for the row number whose value equals that of a hidden; it
        // stays null when none matches.
        for (const auto& h : _el->hiddensList)
            if (h && h->MyNumber == ns->MyNumber()) answer = CommonObjects->FindNumberMovable(ns->MyNumber());
    }
    std::vector<NumberMovable*> offered;
    // Wrong choices come only from values absent from the row, so the answer is the one offered
    // number that the row contains.
    for (const auto& p : CommonObjects->nmPrefList)
        if (p && std::find(values.begin(), values.end(), p->MyNumber()) == values.end()) offered.push_back(p.Get());
    LessonTemplate::ExtensionMethods::Shuffle(offered);
    // The answer takes the first place after the shuffle, so the cut to the row's count below
    // cannot drop it. For "2 + 3 = 5" with 3 covered, the child gets 3 and two random absent
    // values.
    if (!offered.empty() && answer) offered[0] = answer;
    for (std::size_t i = 0; i < values.size() && i < offered.size(); ++i) {
        auto* copy = engine::Instantiate(CommonObjects->FindNumberMovable(offered[i]->MyNumber()));
        copy->GetTransform()->SetParent(_parentForNm.Get(), false);
        // Each copy is inactive when it joins the list, so it is not seen before the numbers rise.
        copy->GetSceneObject()->SetActive(false);
        _nmList.emplace_back(copy);
    }
}

void CoveredEquationLesson::ColorAllNumbers()
{
    auto* settings = Settings::Inst();
    if (!settings || !settings->Colors) return;
    std::vector<NumberStill*> still;
    for (const auto& ns : _el->_nsList)
        if (ns && ns->GetSceneObject()->ActiveInHierarchy()) still.push_back(ns.Get());
    const int total = int(still.size() + _nmList.size());
    std::vector<int> indices;
    // Row and offered numbers share one shuffled run of indices: two visible and three offered
    // numbers draw from 1 to 5, and no index is dealt twice. The total matches both loops below,
    // so p stays within the list.
    for (int k = 1; k <= total; ++k) indices.push_back(k);
    LessonTemplate::ExtensionMethods::Shuffle(indices);
    std::size_t p = 0;
    const auto& colors = *settings->Colors;
    for (auto* ns : still) {
        const int k = indices[p++];
        ns->SetColors(colors.GetMovableInsiedInexNoRange(k), colors.GetMovableOutsideIndexNoRange(k));
    }
    for (const auto& nm : _nmList) {
        const int k = indices[p++];
        nm->SetColors(colors.GetMovableInsiedInexNoRange(k), colors.GetMovableOutsideIndexNoRange(k));
    }
}

bool CoveredEquationLesson::CheckMatch(LessonTemplate::ICheckableAgainst* ca, LessonTemplate::ICheckable* c)
{
    auto* hidden = dynamic_cast<Hidden*>(ca);
    auto* nm = dynamic_cast<NumberMovable*>(c);
    if (!hidden || !nm) return false;
    if (nm->MyNumber() != hidden->MyNumber) return false;
    // A match changes state: the number is marked done here, before CorrectAnswerFound runs, so
    // this check cannot be called merely to ask.
    nm->IsDone = true;
    return true;
}

void CoveredEquationLesson::CorrectAnswerFound(LessonTemplate::ICheckableAgainst* ca, NumberMovable* nm)
{
    if (_introSoundsCrtn) {
        // The routine is stopped before its voice is cut off; otherwise it could carry on after
        // the interruption.
        StopRoutine(*_introSoundsCrtn);
        _introSoundsCrtn.reset();
    }
    if (auto* voice = MurrelSoundHelper::Inst()) voice->InterruptSoundHard(true, true);
    if (ca) ca->SetIsDone(true);
    if (nm) nm->IsDone = true;
    // The cast gives null when the target is not a Hidden, and the row then receives that null.
    if (_el) _el->RestorNumberStillToHiddenPos(dynamic_cast<Hidden*>(ca), nm);
    if (++_stepsInTaskCompleted == _totalStepsInTask) StartRoutine(FinishLevelCrnt());
}

void CoveredEquationLesson::LockForLevelEnd()
{
    // Closes hints, the repetition button and touches in one call; the timer is also reset, so no
    // hint comes up during the end of the level.
    _lockHintManipulations = true;
    _repetitionButtonLocked = true;
    if (auto* hints = HintsManager::Inst()) hints->ResetHintTimerAndPause();
    if (_blackoutPanel) _blackoutPanel->SetBlockRaycastsInvisible(true);
}

engine::Routine CoveredEquationLesson::FadeGapCrtn()
{
    // Only the first gap is faded; without one the routine ends at once instead of waiting for a
    // signal that nobody raises.
    if (!_el || _el->hiddensList.empty() || !_el->hiddensList[0]) co_return;
    Signal faded;
    _el->hiddensList[0]->Fade(faded.Raiser());
    co_await WaitFor(faded);
}

engine::Routine CoveredEquationLesson::DropNmsCrtn()
{
    const float bottom = Layout && Layout->BottomOutScreen ? Layout->BottomOutScreen->Position().y : -1000.0f;
    // Leaves the placed answer where it is and sends the rest below the screen. All moves start
    // together with the same duration, so one wait covers them.
    for (const auto& nm : _nmList)
        if (nm && !nm->IsDone) engine::DOMoveY(nm->GetTransform(), bottom, Se->NmDropTime());
    co_await engine::WaitForSeconds{Se->NmDropTime()};
}

engine::Routine CoveredEquationLesson::DropNssCrtn()
{
    if (_el && _el->ResultLayoutGroup) {
        auto* group = _el->ResultLayoutGroup.Get();
        for (std::size_t i = 0; i < _el->_taskElementsNoHidden.size(); ++i) {
            // Element i of the row moves to slot i of the result layout, so both must keep the
            // same order; an index with either one missing is skipped.
            auto* element = _el->_taskElementsNoHidden[i].Get();
            auto* slot = group->GetElement(int(i));
            if (element && slot) engine::DOMove(element->GetTransform(), slot->Position(), 0.5f);
        }
    }
    // As long as the moves above; it is waited out even when there is no result layout.
    co_await engine::WaitForSeconds{0.5f};
}

bool CoveredEquationLesson::GetHintPositions(engine::Vector2& startPos, engine::Vector2& endPos,
                                             engine::SceneObject*& objectOnHint)
{
    if (!_el || _el->hiddensList.empty() || !_el->hiddensList[0]) return false;
    auto* gap = _el->hiddensList[0].Get();
    for (const auto& nm : _nmList) {
        if (!nm || nm->MyNumber() != gap->MyNumber || !nm->InMo || !nm->InMo->MyBasePosRt) continue;
        objectOnHint = nm->GetSceneObject();
        // The hint starts from the number's base slot, not from the number itself, so dragging
        // does not shift it.
        const auto slot = nm->InMo->MyBasePosRt->Position();
        startPos = {slot.x, slot.y};
        endPos = gap->SnapPosition();
        return true;
    }
    return false;
}

void CoveredEquationLesson::AskForHintUnpause()
{
    if (_lockHintManipulations || !_taskSoundPlayed) return;
    if (auto* hints = HintsManager::Inst()) hints->UnpauseHintTimer();
}

} // namespace GameContents::MathKit
