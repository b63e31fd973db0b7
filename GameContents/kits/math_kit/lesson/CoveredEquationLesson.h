#pragma once
#include "GameContents/kits/math_kit/lesson/EquationLessonBase.h"
#include "GameContents/kits/math_kit/tasks/TaskListForLevel.h"

#include <optional>

namespace GameContents::MathKit {

// The level cycle of the lessons whose rows cover one number: the row flies in, offered numbers
// rise from below, the right one is dragged into the gap (always slot 0), and the solved row is
// gathered and read out. A module's GameMain grows from it and gives its voices, the end of a
// level and what comes next.
class CoveredEquationLesson : public EquationLessonBase {
public:
    TaskListForLevel _taskListForLevel;
    engine::Ref<engine::RectTransform> _parentForTaskClone;

    template <class V>
    void Fields(V& v)
    {
        EquationLessonBase::Fields(v);
        v("_taskListForLevel", _taskListForLevel)("_parentForTaskClone", _parentForTaskClone);
    }

    bool CheckMatch(LessonTemplate::ICheckableAgainst* ca, LessonTemplate::ICheckable* c) override;
    void CorrectAnswerFound(LessonTemplate::ICheckableAgainst* ca, NumberMovable* nm) override;
    bool GetHintPositions(engine::Vector2& startPos, engine::Vector2& endPos,
                          engine::SceneObject*& objectOnHint) override;
    void AskForHintUnpause() override;
    void SetTaskListEd(TaskListForLevel tl) { _taskListForLevel = std::move(tl); }
    void CheckFit() {}
    bool LockHintManipulations() const { return _lockHintManipulations; }
    // Builds task `task`'s level: its row, the offered numbers, their colours and the slots they
    // will rise into, laid out. False (logged) when the row cannot be built.
    bool BuildLevel(TaskForLevel& task);

protected:
    // Why the module cannot voice task `index` ("" when it can).
    virtual std::string WhyVoicesMissing(int index) = 0;
    virtual engine::Routine PlayIntroTaskSounds() = 0;
    virtual engine::Routine FinishLevelCrnt() = 0;
    virtual engine::Routine CheckNextLevelCrnt() = 0;
    // Called when the level's task is taken, before the row is built.
    virtual void PrepareTask(int /*index*/) {}
    // When no task can be played at all.
    virtual void NothingToPlay() { StartRoutine(CheckNextLevelCrnt()); }
    // The endless copy opens touches only once the offered numbers stand in their slots, and
    // lays the canvases out before it measures the result group.
    bool _touchesOpenWhenNumbersStand = false;
    bool _layoutBeforeResultWidth = false;

    void Start() override;

    engine::Routine StartLevelCrtn();
    engine::Routine MovablesAppearCrtn(TaskForLevel* tfl);
    engine::Routine DropNmsCrtn();
    engine::Routine DropNssCrtn();
    // Step 1 of every level's end: repeat press and hints locked, touches blocked.
    void LockForLevelEnd();
    engine::Routine FadeGapCrtn();
    engine::Routine ReadOutCrtn() { return EquationLessonBase::ReadOutCrtn(_el ? _el->_taskElementsNoHidden : Elements{}); }
    // The task voices have ended: hints may run, the level counts as presented.
    void TaskVoicesEnded();
    bool CreateEquationLineStuff(TaskForLevel& task);
    void CreateNMList();
    void ColorAllNumbers();

    std::optional<engine::RoutineHandle> _introSoundsCrtn;
    bool _lockHintManipulations = false;

private:
    std::string WhyUnplayable(int index);
};

} // namespace GameContents::MathKit
