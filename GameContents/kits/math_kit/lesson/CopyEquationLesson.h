#pragma once
#include "GameContents/kits/lesson_template/layout/HLGSettings.h"
#include "GameContents/kits/math_kit/lesson/EquationLessonBase.h"
#include "GameContents/kits/math_kit/tasks/TaskListForLevel.h"

#include "engine/ui/Canvas.h"

namespace GameContents::MathKit {

// The older equation lessons: nothing of the row is covered; a coloured copy of each of its
// numbers rises in shuffled order and is dragged onto the row's number of the same value. The
// solved row moves to the middle while the praise plays and is read out. A module's GameMain
// gives its voices, its blueprints and its end.
class CopyEquationLesson : public EquationLessonBase {
public:
    TaskTextList _taskListForLevel;
    engine::Ref<LessonTemplate::HLGGetter> _hlgGetter;
    engine::Ref<engine::Canvas> _canvas;

    template <class V>
    void Fields(V& v)
    {
        EquationLessonBase::Fields(v);
        v("_taskListForLevel", _taskListForLevel)("_hlgGetter", _hlgGetter)("_canvas", _canvas);
    }

    bool CheckMatch(LessonTemplate::ICheckableAgainst* ca, LessonTemplate::ICheckable* c) override;
    void CorrectAnswerFound(LessonTemplate::ICheckableAgainst* ca, NumberMovable* nm) override;
    bool GetHintPositions(engine::Vector2& startPos, engine::Vector2& endPos,
                          engine::SceneObject*& objectOnHint) override;
    // The offered numbers ask for the hints again once the task voice has been heard.
    void AskForHintUnpause() override;
    void RepetitionButtonClickHandler() override;
    void SetTaskListEd(TaskTextList tl) { _taskListForLevel = std::move(tl); }
    // Shrinks the row and the numbers' parents when the row is wider than the canvas (when
    // the copy fits its rows at all).
    void CheckFit();

    // For tests: the index into the task list of the row on screen.
    int TaskOnScreen() const { return _taskOnScreen; }
    bool IntroPlaying() const { return _introPlaying; }

protected:
    // What the module's copy does differently.
    bool _endless = false;               // the index grows past the list and wraps; never finishes
    bool _fitsRowToCanvas = false;       // CheckFit scales the parents
    bool _matchesDoneNumbers = false;    // a placed number still matches; its colliders go off
    bool _rightDropRestartsHints = false;
    bool _rowFromPlainBlueprint = false; // the row is `EquationLinePref`, not the screen shape's
    bool _slotsFromGetter = false;       // the slot group comes from `_hlgGetter` when the scene has one

    virtual engine::AudioClipPtr GetIntroSound(int taskIndex) = 0;
    virtual engine::AudioClipPtr GetTaskSound(int taskIndex) = 0;
    virtual engine::AudioClipPtr GetEmotionSound(int taskIndex) = 0;
    virtual engine::AudioClipPtr GetFinishSound(int taskIndex) = 0;
    EquationLine* RowBlueprint() const;
    // A fresh copy of the slot group for `count` numbers, or null.
    LessonTemplate::HLGHelper* SlotGroupFor(int count) const;
    // Why the module cannot voice task `index` ("" when it can).
    virtual std::string WhyVoicesMissing(int index) = 0;

    void Start() override;

    engine::Routine StartLevelCrtn();
    engine::Routine MovablesAppearCrtn(const ElementList& task);
    engine::Routine FinishLevelCrnt();
    engine::Routine CheckNextLevelCrnt();
    // The task list index of level `current`.
    int TaskIndexOf(int current) const;

    int _totalCreatedNumberMovablesHistory = 0;

private:
    std::string WhyUnplayable(int index);

    int _taskOnScreen = -1;
    bool _introPlaying = false;
    bool _finished = false;
};

} // namespace GameContents::MathKit
