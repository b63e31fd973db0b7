/*
 * Runs a lesson of equations with one covered number, which the player fills with a matching
 * movable number. Start reduces the task list to playable indices, and StartLevelCrtn builds a row
 * and its offered numbers and brings them in while the voices play. CheckMatch and
 * CorrectAnswerFound handle an answer, FinishLevelCrnt plays back the solved row, and
 * CheckNextLevelCrnt starts the next playable task or ends the lesson. The routines share _el,
 * _nmList and _currentTaskIndex, and ClearObjectsForLevelLevel has to empty the first two before a
 * new row is built.
 */
#include "GameContents/QuillonCompany_math_7c8c9c86/GameMain.h"

#include "GameContents/lesson_template/hint/HintsManager.h"
#include "GameContents/lesson_template/sound/SoundManager.h"
#include "GameContents/lesson_template/sound/Sounds.h"
#include "GameContents/lesson_template/util/ExtensionMethods.h"
#include "GameContents/lesson_template/voice/VoiceOver.h"
#include "GameContents/math_kit/numbers/NumberStill.h"
#include "GameContents/math_kit/row/Hidden.h"
#include "GameContents/math_kit/row/Sign.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "protocol/GameEventManager.h"

#include <algorithm>

namespace GameContents::QuillonCompany_math_7c8c9c86 {

using LessonTemplate::HintsManager;
using LessonTemplate::MurrelSoundHelper;
using LessonTemplate::SoundManager;
using LessonTemplate::Sounds;
using MathKit::Hidden;
using MathKit::NumberStill;

namespace {

// Gives null when either the sound holder or its lesson set is absent, so callers test one pointer
// instead of two.
const LessonTemplate::SoundsSpec* LessonVoices()
{
    auto* sounds = Sounds::Inst();
    return sounds && sounds->S ? sounds->S.get() : nullptr;
}

// Takes the getter as a member pointer, so the null checks are written once for all general clips.
engine::AudioClipPtr GeneralClipOf7c8c(const engine::AudioClipPtr& (LessonTemplate::SoundsGen::*clip)() const)
{
    auto* sounds = Sounds::Inst();
    return sounds && sounds->G ? ((*sounds->G).*clip)() : nullptr;
}

// A missing clip counts as zero seconds, so a routine that waits for its length simply moves on.
float LengthOf(const engine::AudioClipPtr& clip) { return clip ? clip->Length() : 0.0f; }

// The callback is run even when there is no voice helper. FinishLevelCrnt and CheckNextLevelCrnt
// loop until it has fired and would otherwise hang.
void PlayVoice(const engine::AudioClipPtr& clip, bool dontHideMegaphoneOnce, std::function<void()> callback = {})
{
    if (auto* voice = MurrelSoundHelper::Inst()) {
        voice->PlayInterruptableSound(clip, true, false, dontHideMegaphoneOnce, std::move(callback));
        return;
    }
    if (callback) callback();
}

engine::RectTransform* RectOfTransform(engine::Transform* t) { return dynamic_cast<engine::RectTransform*>(t); }

} // namespace

void GameMain::Wake() { IEquationLesson::SetCurrent(this); }

// The order matters: the tasks must be initialized before CheckTasks reads them, and _playable
// must be filled before the first index is chosen.
void GameMain::Start()
{
    _taskListForLevel.InitializeAllTasks();
    CheckTasks();
    GameEventManager::OnButtonRepetitionClick().Add(this, &GameMain::RepetitionButtonClickHandler);
    _subscribed = true;
    // _se keeps the settings alive, and Se is a plain pointer into it. The routines use Se without
    // testing it, so no level may start when it is null.
    if (auto* settings = Settings::Inst()) _se = settings->Game;
    Se = _se.get();
    if (!Se) {
        engine::Log::Error("GameMain: no GameSettings; the lesson cannot start");
        return;
    }
    _currentTaskIndex = _playable.empty() ? 0 : _playable.front();
    // With nothing to play, CheckNextLevelCrnt finds no next index and goes straight to the
    // closing voice and the finish event.
    if (_playable.empty()) {
        engine::Log::Error("GameMain: no task can be played; the lesson ends");
        StartRoutine(CheckNextLevelCrnt());
        return;
    }
    StartRoutine(StartLevelCrtn());
}

void GameMain::CleanUp()
{
    // The flag ties removal to an earlier Add, so this does nothing if Start never ran or if it is
    // called twice.
    if (_subscribed) GameEventManager::OnButtonRepetitionClick().Remove(this, &GameMain::RepetitionButtonClickHandler);
    _subscribed = false;
}

void GameMain::Update()
{
    if (engine::Input::GetKeyDown(engine::KeyCode::G)) RepetitionButtonClickHandler();
}

// Returns an empty string for a playable task, otherwise the first reason found. The checks cover
// what a level needs later: a row, a first voice, a movable answer and enough wrong numbers.
std::string GameMain::WhyUnplayable(int index)
{
    auto* task = _taskListForLevel.GetTask(index);
    if (!task) return "no task";
    if (!CommonObjects) return "no CommonObjects";
    auto why = MathKit::EquationLine::CheckTask(*CommonObjects, *task);
    if (!why.empty()) return why;
    auto* voices = LessonVoices();
    if (!voices || !voices->TaskOneSound(index)) return "no task voice";
    // The covered number needs a draggable twin, and the others need values absent from the row.
    std::vector<int> values;
    for (const auto& e : task->GetAsArrayListReadOnly())
        if (e.isNumber) values.push_back(e.number);
    // For 2 + 3 = 5 the covered number is 5 when the result is hidden, otherwise the second
    // number, 3.
    int covered = -1;
    if (task->HiddenResult()) covered = values.back();
    else if (values.size() > 1) covered = values[1];
    if (!CommonObjects->FindNumberMovable(covered))
        return "Number movable with this number value does not exist: " + std::to_string(covered);
    // CreateNMList offers as many numbers as the equation has. For 2 + 3 = 5 with movables 0 to 9,
    // seven are absent from the row and three are needed, so the task passes.
    int absent = 0;
    for (const auto& p : CommonObjects->nmPrefList)
        if (p && std::find(values.begin(), values.end(), p->MyNumber()) == values.end()) ++absent;
    if (absent < int(values.size())) return "too few numbers outside the equation to offer";
    return "";
}

void GameMain::CheckTasks()
{
    _playable.clear();
    for (int i = 0; i < _taskListForLevel.Count(); ++i) {
        auto why = WhyUnplayable(i);
        if (why.empty()) _playable.push_back(i);
        else engine::Log::Error("GameMain: task " + std::to_string(i) + " left out: " + why);
    }
}

// Relies on _playable being in ascending order, which CheckTasks guarantees. With {0, 2, 3}, an
// afterIndex of 0 gives 2, and 3 gives -1, meaning the lesson is over.
int GameMain::NextPlayable(int afterIndex) const
{
    for (int i : _playable)
        if (i > afterIndex) return i;
    return -1;
}

// Builds one level from _currentTaskIndex. Hints and input are held back first, because the old
// objects are destroyed and the new ones are not in place yet.
engine::Routine GameMain::StartLevelCrtn()
{
    _taskSoundPlayed = false;
    _lockHintManipulations = true;
    _numbersInPlace = false;
    ++_levelsStarted;
    ClearObjectsForLevelLevel();
    if (auto* hints = HintsManager::Inst()) hints->PauseHintTimer();
    if (_blackoutPanel) _blackoutPanel->SetBlockRaycastsInvisible(true);
    MathKit::TaskForLevel* task = _taskListForLevel.GetTask(_currentTaskIndex);
    // Each task has a single gap to fill, so one correct answer completes it.
    _totalStepsInTask = 1;
    const bool built = task && CreateEquationLineStuff(*task);
    if (!built) {
        // Checked at the start; a row that still fails is skipped rather than left hanging.
        engine::Log::Error("GameMain: task " + std::to_string(_currentTaskIndex) + " could not be built");
        StartRoutine(CheckNextLevelCrnt());
        co_return;
    }
    // Both calls read the row's _nsList, so they come after the row is built. Colouring comes
    // second because it also covers the offered numbers.
    CreateNMList();
    ColorAllNumbers();
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    // This routine is started but not awaited, so the voices run alongside the movement. The
    // handle is kept so that CorrectAnswerFound can stop it.
    _introSoundsCrtn = StartRoutine(PlayIntroTaskSounds());
    co_await StartRoutine(TaskAppearCrtn(_el));
    co_await StartRoutine(MovablesAppearCrtn(task));
}

engine::Routine GameMain::PlayIntroTaskSounds()
{
    auto* voices = LessonVoices();
    engine::AudioClipPtr one = voices ? voices->TaskOneSound(_currentTaskIndex) : nullptr;
    engine::AudioClipPtr two = voices ? voices->TaskTwoSound(_currentTaskIndex) : nullptr;
    // The intro belongs to the first playable task, not to task 0. If only tasks 2 and 3 are
    // playable, it is heard before task 2.
    if (_currentTaskIndex == (_playable.empty() ? 0 : _playable.front())) {
        engine::AudioClipPtr intro = voices ? voices->intro : nullptr;
        PlayVoice(intro, true);
        co_await engine::WaitForSeconds{LengthOf(intro)};
    }
    // Input opens after the intro but before the task voice, so the player may answer while the
    // task is still being spoken.
    if (_blackoutPanel) _blackoutPanel->SetBlockRaycastsInvisible(false);
    // The repeat button comes back after a repeat voice on every level, not only the first.
    if (auto* voice = MurrelSoundHelper::Inst()) voice->ShowHintButtonAfterMegaphone = true;
    // The megaphone is kept on screen after the first voice only when a second one follows.
    PlayVoice(one, bool(two));
    co_await engine::WaitForSeconds{LengthOf(one)};
    if (two) {
        PlayVoice(two, false);
        co_await engine::WaitForSeconds{LengthOf(two)};
    }
    GameEventManager::TriggerShowButtonRepetition();
    // If a number is in the player's hand when the voices end, the hint timer stays paused here.
    // The two flags set below let a later AskForHintUnpause start it.
    bool held = false;
    for (const auto& nm : _nmList)
        if (nm && nm->InMo && nm->InMo->IsBeingHold()) held = true;
    if (!held)
        if (auto* hints = HintsManager::Inst()) hints->UnpauseHintTimer();
    _taskSoundPlayed = true;
    _lockHintManipulations = false;
    // An empty handle tells CorrectAnswerFound that there is nothing left to stop.
    _introSoundsCrtn.reset();
}

// Slides the row from where CreateEquationLineStuff placed it to the centre of its parent. The
// loop also ends if the tween stops being active, so a cancelled tween cannot block the level.
engine::Routine GameMain::TaskAppearCrtn(engine::Ref<MathKit::EquationLine> el)
{
    SoundManager::Play(GeneralClipOf7c8c(&LessonTemplate::SoundsGen::TaskAppear));
    if (!el) co_return;
    engine::Tween move = engine::DOLocalMove(el->GetTransform(), engine::Vector3{0, 0, 0}, Se->TaskAppearTime())
                             .SetEase(Se->TaskAppearEase());
    while (move.IsActive() && !move.IsComplete()) co_await engine::NextFrame{};
}

// Gives every offered number a slot in a fresh layout group, then waits for the demo that brings
// them in. If the group or the demo is absent, it returns early and _numbersInPlace stays false.
engine::Routine GameMain::MovablesAppearCrtn(MathKit::TaskForLevel* tfl)
{
    bool arrived = false;
    std::vector<engine::Transform*> transforms;
    LessonTemplate::RectList rects;
    for (const auto& nm : _nmList) {
        transforms.push_back(nm->GetTransform());
        rects.push_back(RectOfTransform(nm->GetTransform()));
    }
    auto* pref = CommonObjects->GetLayoutGroupForNm(tfl);
    if (!pref || !_lineAppearDemo) {
        engine::Log::Error("GameMain: no slot group for the offered numbers or no appear demo");
        co_return;
    }
    auto* hlg = engine::Instantiate(pref);
    _hlgHelper = hlg;
    hlg->GetSceneObject()->SetActive(true);
    hlg->GetTransform()->SetParent(_parentForNMHlg.Get(), false);
    hlg->GetTransform()->SetLocalPosition({0, 0, 0});
    hlg->CheckSetCapacity(int(_nmList.size()), &rects, 1);
    // Forces the layout now, so the slots have their final positions before the demo uses them.
    engine::Canvas::ForceUpdateCanvases();
    auto settings = Settings::Inst() ? Settings::Inst()->InMo : nullptr;
    for (std::size_t i = 0; i < _nmList.size(); ++i) {
        auto* nm = _nmList[i].Get();
        nm->GetSceneObject()->SetActive(true);
        if (!nm->InMo) continue;
        nm->InMo->Initialize(nm, this, settings);
        // The slot is the number's home place, and GetHintPositions later starts the hint from it.
        nm->InMo->MyBasePosRt = hlg->GetElement(int(i));
    }
    _lineAppearDemo->Initialize(int(_nmList.size()), 1, hlg);
    // The callback writes to a local of this routine, which is only valid while the lesson exists,
    // so it tests self first. The other routines here use the same pattern.
    engine::Ref<GameMain> self = this;
    bool* arrivedFlag = &arrived;
    _lineAppearDemo->ShowDemo(transforms, Layout ? Layout->BottomOutScreen.Get() : nullptr, [self, arrivedFlag] {
        if (self) *arrivedFlag = true;
    });
    while (!arrived) co_await engine::NextFrame{};
    _numbersInPlace = true;
}

// Creates the row above the screen and moves its result group under a separate parent. Returning
// false makes StartLevelCrtn skip the task. A row without a result group still counts as built.
bool GameMain::CreateEquationLineStuff(MathKit::TaskForLevel& task)
{
    auto* pref = CommonObjects ? CommonObjects->GetEquationLine(&task) : nullptr;
    if (!pref) {
        engine::Log::Error("GameMain: no equation row blueprint");
        return false;
    }
    auto* el = engine::Instantiate(pref);
    el->GetSceneObject()->SetActive(true);
    // Stored before Initalize can fail, so a half-built row is still found and destroyed by
    // ClearObjectsForLevelLevel.
    _el = el;
    auto settings = Settings::Inst() ? Settings::Inst()->Colors : nullptr;
    el->GetTransform()->SetParent(_parentForTask.Get(), false);
    if (Layout && Layout->TopOutScreen) el->GetTransform()->SetPosition(Layout->TopOutScreen->Position());
    if (!el->Initalize(CommonObjects.Get(), settings, task)) return false;
    auto* group = el->ResultLayoutGroup.Get();
    if (!group) return true;
    group->GetSceneObject()->SetActive(true);
    auto* groupRt = RectOfTransform(group->GetTransform());
    // From here the group is no longer a child of the row, so destroying the row does not remove
    // it. ClearObjectsForLevelLevel destroys it separately.
    groupRt->SetParent(_parentForTaskClone.Get(), false);
    groupRt->SetLocalScale({1, 1, 1});
    groupRt->SetLocalPosition({0, 0, 0});
    float sum = 0;
    for (auto* rt : group->GetAllElements()) sum += rt->SizeDelta().x;
    // When the slots are wider than the parent, the group is anchored to the centre and given
    // their full width. Three slots of 300 in a parent of 800 make it 900 wide.
    if (_parentForTaskClone && sum > _parentForTaskClone->GetRect().width) {
        groupRt->SetAnchorMin({0.5f, 0.5f});
        groupRt->SetAnchorMax({0.5f, 0.5f});
        groupRt->SetSizeDelta({sum, groupRt->SizeDelta().y});
        groupRt->SetAnchoredPosition({0, 0});
    }
    return true;
}

// Fills _nmList with one inactive copy for each number in the row: the answer plus numbers that do
// not occur in the equation. MovablesAppearCrtn activates them later.
void GameMain::CreateNMList()
{
    std::vector<int> values;
    NumberMovable* answer = nullptr;
    for (const auto& ns : _el->_nsList) {
        values.push_back(ns->MyNumber());
        for (const auto& h : _el->hiddensList)
            if (h && h->MyNumber == ns->MyNumber()) answer = CommonObjects->FindNumberMovable(ns->MyNumber());
    }
    std::vector<NumberMovable*> offered;
    for (const auto& p : CommonObjects->nmPrefList)
        if (p && std::find(values.begin(), values.end(), p->MyNumber()) == values.end()) offered.push_back(p.Get());
    LessonTemplate::ExtensionMethods::Shuffle(offered);
    // The answer replaces the first shuffled entry, and the copy loop starts there, so the answer
    // is always among the copies. For 2 + 3 = 5 with 5 covered, the offer is 5 and two others.
    if (!offered.empty() && answer) offered[0] = answer;
    for (std::size_t i = 0; i < values.size() && i < offered.size(); ++i) {
        auto* copy = engine::Instantiate(CommonObjects->FindNumberMovable(offered[i]->MyNumber()));
        copy->GetTransform()->SetParent(_parentForNm.Get(), false);
        copy->GetSceneObject()->SetActive(false);
        _nmList.emplace_back(copy);
    }
}

// Deals each visible number its own index from a shuffled 1 to total. Two visible and three
// offered numbers share out 1 to 5 with no repeats.
void GameMain::ColorAllNumbers()
{
    auto* settings = Settings::Inst();
    if (!settings || !settings->Colors) return;
    std::vector<NumberStill*> still;
    for (const auto& ns : _el->_nsList)
        if (ns && ns->GetSceneObject()->ActiveInHierarchy()) still.push_back(ns.Get());
    const int total = int(still.size() + _nmList.size());
    std::vector<int> indices;
    for (int k = 1; k <= total; ++k) indices.push_back(k);
    LessonTemplate::ExtensionMethods::Shuffle(indices);
    std::size_t p = 0;
    const auto& colors = *settings->Colors;
    for (auto* ns : still) {
        const int k = indices[p++];
        // Both lookups use the same k, so the inside and outside colours come from matching
        // entries.
        ns->SetColors(colors.GetMovableInsiedInexNoRange(k), colors.GetMovableOutsideIndexNoRange(k));
    }
    for (const auto& nm : _nmList) {
        const int k = indices[p++];
        nm->SetColors(colors.GetMovableInsiedInexNoRange(k), colors.GetMovableOutsideIndexNoRange(k));
    }
}

// The casts reject anything but a movable number on a gap. A match also marks the number as done,
// which keeps DropNmsCrtn from dropping it.
bool GameMain::CheckMatch(ICheckableAgainst* ca, ICheckable* c)
{
    auto* hidden = dynamic_cast<Hidden*>(ca);
    auto* nm = dynamic_cast<NumberMovable*>(c);
    if (!hidden || !nm) return false;
    if (nm->MyNumber() != hidden->MyNumber) return false;
    nm->IsDone = true;
    return true;
}

void GameMain::CorrectAnswerFound(ICheckableAgainst* ca, NumberMovable* nm)
{
    // The intro routine is stopped first, otherwise it could start its next voice after the
    // current one is cut off. It would also unpause the hint timer during the finish.
    if (_introSoundsCrtn) {
        StopRoutine(*_introSoundsCrtn);
        _introSoundsCrtn.reset();
    }
    if (auto* voice = MurrelSoundHelper::Inst()) voice->InterruptSoundHard(true, true);
    if (ca) ca->SetIsDone(true);
    if (nm) nm->IsDone = true;
    if (_el) _el->RestorNumberStillToHiddenPos(dynamic_cast<Hidden*>(ca), nm);
    // The comparison is for equality, so only the call that reaches the total starts the finish. A
    // further call in the same level would count to 2 and do nothing.
    if (++_stepsInTaskCompleted == _totalStepsInTask) StartRoutine(FinishLevelCrnt());
}

// Plays the ending in order: the gap fades, praise plays while the numbers drop and the row closes
// up, then each element is shown and spoken in turn. Hints, the repeat button and input stay
// locked meanwhile.
engine::Routine GameMain::FinishLevelCrnt()
{
    bool faded = false;
    bool praised = false;
    bool punched = false;
    bool* fadedFlag = &faded;
    bool* praisedFlag = &praised;
    bool* punchedFlag = &punched;
    engine::Ref<GameMain> self = this;
    _lockHintManipulations = true;
    _repetitionButtonLocked = true;
    if (auto* hints = HintsManager::Inst()) hints->ResetHintTimerAndPause();
    if (_blackoutPanel) _blackoutPanel->SetBlockRaycastsInvisible(true);
    co_await engine::WaitForSeconds{Se->DropDelay()};
    if (_el && !_el->hiddensList.empty() && _el->hiddensList[0]) {
        _el->hiddensList[0]->Fade([self, fadedFlag] {
            if (self) *fadedFlag = true;
        });
        while (!faded) co_await engine::NextFrame{};
    }
    auto* voices = LessonVoices();
    PlayVoice(voices ? voices->EmotionSound(_currentTaskIndex) : nullptr, true, [self, praisedFlag] {
        if (self) *praisedFlag = true;
    });
    SoundManager::Play(GeneralClipOf7c8c(&LessonTemplate::SoundsGen::FinishTaskMagic));
    co_await StartRoutine(DropNmsCrtn());
    co_await StartRoutine(DropNssCrtn());
    while (!praised) co_await engine::NextFrame{};
    co_await engine::WaitForSeconds{Se->AfterDropDelay()};
    // Works on a copy of the list, because the loop is suspended many times between elements.
    std::vector<engine::Ref<engine::Behaviour>> elements = _el ? _el->_taskElementsNoHidden
                                                               : std::vector<engine::Ref<engine::Behaviour>>{};
    engine::AudioClipPtr clip;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        // The flag is shared by all elements, so it is cleared before each one. Otherwise the loop
        // would not wait for the second animation.
        punched = false;
        clip = nullptr;
        if (auto* ns = dynamic_cast<NumberStill*>(elements[i].Get())) {
            ns->DenoteAuto([self, punchedFlag] {
                if (self) *punchedFlag = true;
            });
            clip = ns->MySound();
        } else if (auto* sign = dynamic_cast<MathKit::Sign*>(elements[i].Get())) {
            sign->DenoteAuto([self, punchedFlag] {
                if (self) *punchedFlag = true;
            });
            clip = sign->MySound();
        } else {
            // Other element types have no animation to wait for, so the flag is set at once.
            punched = true;
        }
        SoundManager::Play(clip);
        // The step lasts as long as the longer of sound and animation. A clip of 0.8 s with an
        // animation of 1.2 s takes about 1.2 s, plus the pause below.
        co_await engine::WaitForSeconds{LengthOf(clip)};
        while (!punched) co_await engine::NextFrame{};
        co_await engine::WaitForSeconds{Se->DelayBetweenDenotions()};
    }
    if (auto* voice = MurrelSoundHelper::Inst()) voice->InterruptSoundHard(true, true);
    StartRoutine(CheckNextLevelCrnt());
}

// Moves the unused numbers down together and waits once for the shared drop time. Without a layout
// marker they go to y = -1000.
engine::Routine GameMain::DropNmsCrtn()
{
    const float bottom = Layout && Layout->BottomOutScreen ? Layout->BottomOutScreen->Position().y : -1000.0f;
    for (const auto& nm : _nmList)
        if (nm && !nm->IsDone) engine::DOMoveY(nm->GetTransform(), bottom, Se->NmDropTime());
    co_await engine::WaitForSeconds{Se->NmDropTime()};
}

engine::Routine GameMain::DropNssCrtn()
{
    if (_el && _el->ResultLayoutGroup) {
        auto* group = _el->ResultLayoutGroup.Get();
        // Element i moves to slot i of the result group, so both must be in the same order. This
        // closes the space left by the gap. The wait below equals the move time and has to change
        // with it.
        for (std::size_t i = 0; i < _el->_taskElementsNoHidden.size(); ++i) {
            auto* element = _el->_taskElementsNoHidden[i].Get();
            auto* slot = group->GetElement(int(i));
            if (element && slot) engine::DOMove(element->GetTransform(), slot->Position(), 0.5f);
        }
    }
    co_await engine::WaitForSeconds{0.5f};
}

// Either fades out and starts the next playable level, or plays the closing voice and reports the
// finish.
engine::Routine GameMain::CheckNextLevelCrnt()
{
    bool done = false;
    bool* doneFlag = &done;
    engine::Ref<GameMain> self = this;
    const int next = NextPlayable(_currentTaskIndex);
    if (next >= 0) {
        if (_el) {
            _el->FadeOut([self, doneFlag] {
                if (self) *doneFlag = true;
            });
            while (!done) co_await engine::NextFrame{};
        }
        // The same flag serves the row's fade and the blackout, so it must be reset or the second
        // wait would end at once.
        done = false;
        if (_blackoutPanel) {
            _blackoutPanel->BlackoutAndReturn(
                [self, doneFlag] {
                    if (self) *doneFlag = true;
                },
                -1);
            while (!done) co_await engine::NextFrame{};
        }
        _repetitionButtonLocked = false;
        // The index changes only after the screen is covered, just before StartLevelCrtn reads it
        // and clears the old objects.
        _currentTaskIndex = next;
        StartRoutine(StartLevelCrtn());
        co_return;
    }
    _repetitionButtonLocked = true;
    auto* voices = LessonVoices();
    engine::AudioClipPtr finish = voices ? voices->finishClip : nullptr;
    PlayVoice(finish, false, [self, doneFlag] {
        if (self) *doneFlag = true;
    });
    while (!done) co_await engine::NextFrame{};
    if (_el) _el->FadeOut();
    GameEventManager::TriggerFinish();
}

// Handles both the repeat button and the G key. It is ignored from the moment a level is finished
// until the next one is about to start.
void GameMain::RepetitionButtonClickHandler()
{
    if (_repetitionButtonLocked) return;
    auto* voice = MurrelSoundHelper::Inst();
    if (!voice || voice->RepetitionButtonDoesNothing) return;
    voice->RepetitionButtonDoesNothing = true;
    auto* voices = LessonVoices();
    if (!voices) return;
    // Prefers the second task voice and falls back to the first when the task has only one.
    engine::AudioClipPtr clip = voices->TaskTwoSound(_currentTaskIndex);
    if (!clip) clip = voices->TaskOneSound(_currentTaskIndex);
    voice->PlayInterruptableSound(clip, true, false, false, {});
}

// Finds the offered number that fits the gap and gives the path between them. The outputs are
// written only when it returns true.
bool GameMain::GetHintPositions(engine::Vector2& startPos, engine::Vector2& endPos, engine::SceneObject*& objectOnHint)
{
    if (!_el || _el->hiddensList.empty() || !_el->hiddensList[0]) return false;
    auto* gap = _el->hiddensList[0].Get();
    for (const auto& nm : _nmList) {
        if (!nm || nm->MyNumber() != gap->MyNumber || !nm->InMo || !nm->InMo->MyBasePosRt) continue;
        objectOnHint = nm->GetSceneObject();
        // The start is the number's slot and not its current position, so the hint begins at the
        // home place even if the number has been moved.
        const auto slot = nm->InMo->MyBasePosRt->Position();
        startPos = {slot.x, slot.y};
        endPos = gap->SnapPosition();
        return true;
    }
    return false;
}

// Does nothing until the task voices have finished, and again once a level is being completed, so
// the timer cannot restart in those phases.
void GameMain::AskForHintUnpause()
{
    if (_lockHintManipulations || !_taskSoundPlayed) return;
    if (auto* hints = HintsManager::Inst()) hints->UnpauseHintTimer();
}

// Removes everything the previous level created. It can run before the first level too, since each
// object is tested first.
void GameMain::ClearObjectsForLevelLevel()
{
    if (_el) {
        // The group is reached through the row, so it is destroyed before _el is cleared.
        if (_el->ResultLayoutGroup) engine::Object::Destroy(_el->ResultLayoutGroup->GetSceneObject());
        engine::Object::Destroy(_el->GetSceneObject());
    }
    _el = nullptr;
    for (const auto& nm : _nmList)
        if (nm) engine::Object::Destroy(nm->GetSceneObject());
    _nmList.clear();
    if (_hlgHelper) engine::Object::Destroy(_hlgHelper->GetSceneObject());
    _hlgHelper = nullptr;
    _stepsInTaskCompleted = 0;
}

} // namespace GameContents::QuillonCompany_math_7c8c9c86
