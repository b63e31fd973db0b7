/*
 * Holds the state of the running level in one scene singleton and splits the lesson's flow into
 * coroutines, with the kit calling in through the overridden interface methods. CheckMatch works
 * on the two general interfaces, while CorrectAnswerFound gets the dragged NumberMovable itself.
 * The scene's objects arrive through Fields, and the private counters, flags and lists are kept by
 * the lesson. A level is ready for input once NumbersInPlace and TaskSoundPlayed are both true,
 * which is what the tests wait for before they touch anything.
 */
#pragma once
#include "GameContents/QuillonCompany_math_7c8c9c86/GameSettings.h"

#include "GameContents/lesson_template/appear/LSAppearDemo.h"
#include "GameContents/lesson_template/blackout/BlackoutPanel.h"
#include "GameContents/lesson_template/core/Layout.h"
#include "GameContents/lesson_template/core/SceneSingleton.h"
#include "GameContents/lesson_template/hint/IHintGetter.h"
#include "GameContents/math_kit/core/CommonObjects.h"
#include "GameContents/math_kit/core/EquationLesson.h"
#include "GameContents/math_kit/numbers/NumberMovable.h"
#include "GameContents/math_kit/row/EquationLine.h"
#include "GameContents/math_kit/tasks/TaskListForLevel.h"

#include <optional>
#include <vector>

namespace GameContents::QuillonCompany_math_7c8c9c86 {

using LessonTemplate::ICheckable;
using LessonTemplate::ICheckableAgainst;
using MathKit::NumberMovable;

// The equation lesson: a row with one number covered, a row of offered numbers rising from
// below, the right one dragged into the gap, praise, the solved equation gathered and read out,
// then the next task; after the last one the finishing voice and the hub's finish.
class GameMain : public LessonTemplate::SceneSingleton<GameMain>,
                 public LessonTemplate::ISnapMatchComparer,
                 public LessonTemplate::IHintGetter,
                 public MathKit::IEquationLesson {
public:
    // The member takes the name of its type, so inside the class the type has to be written with
    // its namespace. The same goes for CommonObjects.
    engine::Ref<LessonTemplate::Layout> Layout;
    engine::Ref<MathKit::CommonObjects> CommonObjects;
    // Held by value, unlike the Refs around it, so the lesson owns its task list.
    MathKit::TaskListForLevel _taskListForLevel;
    engine::Ref<LessonTemplate::LSAppearDemo> _lineAppearDemo;
    engine::Ref<engine::RectTransform> _parentForTask, _parentForTaskClone, _parentForNm, _parentForNMHlg;
    engine::Ref<LessonTemplate::BlackoutPanel> _blackoutPanel;

    template <class V>
    void Fields(V& v)
    {
        // Each string is the key the visitor sees for that member. A member can be renamed in C++
        // without touching the key, but a changed key no longer matches data stored under the old
        // one.
        v("Layout", Layout)("CommonObjects", CommonObjects)("_taskListForLevel", _taskListForLevel)(
            "_lineAppearDemo", _lineAppearDemo)("_parentForTask", _parentForTask)("_parentForTaskClone",
                                                                                 _parentForTaskClone)(
            "_parentForNm", _parentForNm)("_parentForNMHlg", _parentForNMHlg)("_blackoutPanel", _blackoutPanel);
    }

    // A wrong drop must leave the level as it was: the gap stays open, the task index does not
    // move and the piece returns home.
    bool CheckMatch(ICheckableAgainst* ca, ICheckable* c) override;
    void CorrectAnswerFound(ICheckableAgainst* ca, NumberMovable* nm) override;
    // The results come back through the reference parameters and count only after true; the tests
    // also check objectOnHint for null before they take the right NumberMovable from it.
    bool GetHintPositions(engine::Vector2& startPos, engine::Vector2& endPos,
                          engine::SceneObject*& objectOnHint) override;
    void AskForHintUnpause() override;
    bool TaskSoundPlayed() const override { return _taskSoundPlayed; }
    void RepetitionButtonClickHandler();
    void TestRepetitionButton() { RepetitionButtonClickHandler(); }
    // Replaces the list and nothing else: _playable, _currentTaskIndex and the current row keep
    // what they were given before.
    void SetTaskListEd(MathKit::TaskListForLevel tl) { _taskListForLevel = std::move(tl); }
    void CheckFit() {}

    bool RepetitionButtonLocked() const { return _repetitionButtonLocked; }
    void SetRepetitionButtonLocked(bool v) { _repetitionButtonLocked = v; }
    void SetTaskSoundPlayed(bool v) { _taskSoundPlayed = v; }

    // For tests: what is on screen.
    int CurrentTaskIndex() const { return _currentTaskIndex; }
    MathKit::EquationLine* Row() const { return _el.Get(); }
    // A reference to the live list, not a copy. The tests expect the right number in slot 0.
    const std::vector<engine::Ref<NumberMovable>>& Offered() const { return _nmList; }
    bool LockHintManipulations() const { return _lockHintManipulations; }
    // The level's numbers have risen into their slots.
    bool NumbersInPlace() const { return _numbersInPlace; }
    // Lets a caller notice a new level: store the value, then wait until it is larger.
    int LevelsStarted() const { return _levelsStarted; }
    // The tasks the content can show, in play order.
    const std::vector<int>& PlayableTasks() const { return _playable; }

protected:
    void Wake() override;
    void Start() override;
    void Update() override;
    void CleanUp() override;

private:
    engine::Routine StartLevelCrtn();
    engine::Routine PlayIntroTaskSounds();
    // The Ref is taken by value, so the coroutine keeps its own copy across suspensions.
    engine::Routine TaskAppearCrtn(engine::Ref<MathKit::EquationLine> el);
    // Only the pointer is copied into the coroutine, so the task must outlive the routine.
    engine::Routine MovablesAppearCrtn(MathKit::TaskForLevel* tfl);
    engine::Routine FinishLevelCrnt();
    engine::Routine DropNmsCrtn();
    engine::Routine DropNssCrtn();
    engine::Routine CheckNextLevelCrnt();
    void ClearObjectsForLevelLevel();
    bool CreateEquationLineStuff(MathKit::TaskForLevel& task);
    void CreateNMList();
    void ColorAllNumbers();
    // Leaves out the tasks whose data the lesson cannot play, each with a log line.
    void CheckTasks();
    std::string WhyUnplayable(int index);
    int NextPlayable(int afterIndex) const;

    // A plain pointer that keeps nothing alive; ownership is in _se.
    GameSettings* Se = nullptr;
    std::shared_ptr<GameSettings> _se;
    int _currentTaskIndex = 0;
    int _stepsInTaskCompleted = 0;
    // Starts at 1 so that it differs from the 0 completed steps before a level is set up.
    int _totalStepsInTask = 1;
    std::vector<engine::Ref<NumberMovable>> _nmList;
    engine::Ref<MathKit::EquationLine> _el;
    engine::Ref<LessonTemplate::HLGHelper> _hlgHelper;
    // Empty while no handle is stored, so test it before use.
    std::optional<engine::RoutineHandle> _introSoundsCrtn;
    bool _repetitionButtonLocked = false;
    bool _taskSoundPlayed = false;
    bool _lockHintManipulations = false;
    bool _subscribed = false;
    bool _numbersInPlace = false;
    int _levelsStarted = 0;
    std::vector<int> _playable;
};

} // namespace GameContents::QuillonCompany_math_7c8c9c86
