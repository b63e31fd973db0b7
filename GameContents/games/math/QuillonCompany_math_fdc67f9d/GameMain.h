#pragma once
#include "GameContents/kits/counting_kit/RepeatPress.h"
#include "GameContents/games/math/QuillonCompany_math_fdc67f9d/Card.h"
#include "GameContents/games/math/QuillonCompany_math_fdc67f9d/GameSettings.h"

#include "GameContents/kits/lesson_template/appear/LineAppearDemo.h"
#include "GameContents/kits/lesson_template/blackout/BlackoutPanel.h"
#include "GameContents/kits/lesson_template/core/Layout.h"
#include "GameContents/kits/lesson_template/core/RepeatPressLesson.h"
#include "GameContents/kits/lesson_template/hint/IHintGetter.h"
#include "GameContents/kits/lesson_template/layout/GridHelper.h"
#include "GameContents/kits/lesson_template/layout/SlotRow.h"
#include "GameContents/kits/math_kit/core/CommonObjects.h"
#include "GameContents/kits/math_kit/numbers/NumberCard.h"
#include "GameContents/kits/math_kit/row/EquationLine.h"
#include "GameContents/kits/math_kit/tasks/TaskListForLevel.h"

#include <memory>
#include <string>
#include <vector>

namespace GameContents::QuillonCompany_math_fdc67f9d {

using MathKit::NumberCard;

// The task-card lesson: a grid of cards, one per task. A tapped card dims the grid and brings
// its equation with the result hidden and three number cards; the right one dragged into the
// gap is praised, the task flies away and the card turns over. When every card has turned, the
// closing voice ends the game.
class GameMain : public LessonTemplate::RepeatPressLesson<GameMain, CountingKit::RepeatSubscription,
                                                          LessonTemplate::ISnapMatchComparer,
                                                          LessonTemplate::IHintGetter, MathKit::INumberCardLesson> {
public:
    MathKit::TaskListForLevel _taskList;
    // The task list's card templates, one per task at the task's position; they live in the
    // scene, which the task asset cannot point into.
    std::vector<engine::Ref<Card>> _cardPrefs;
    engine::Ref<MathKit::CommonObjects> _commonObjects;
    engine::Ref<LessonTemplate::Layout> _layout;
    engine::Ref<LessonTemplate::GridHelper> _gridHelper;
    engine::Ref<LessonTemplate::BlackoutPanel> _blackoutPanel, _blackoutPanelLow;
    engine::Ref<LessonTemplate::HLGHelper> _elHlg, _movablesHlg;
    engine::Ref<engine::RectTransform> _parentForCards, _parentForMovables, _parentForEl;
    engine::Ref<LessonTemplate::LineAppearDemo> _demoForEl, _demoForMovables;

    template <class V>
    void Fields(V& v)
    {
        v("_taskList", _taskList)("_cardPrefs", _cardPrefs)("_commonObjects", _commonObjects)("_layout", _layout)(
            "_gridHelper", _gridHelper)("_blackoutPanel", _blackoutPanel)("_blackoutPanelLow", _blackoutPanelLow)(
            "_elHlg", _elHlg)("_movablesHlg", _movablesHlg)("_parentForCards", _parentForCards)(
            "_parentForMovables", _parentForMovables)("_parentForEl", _parentForEl)("_demoForEl", _demoForEl)(
            "_demoForMovables", _demoForMovables);
    }

    void ShowTask(int index);
    void CorrectAnswerFound() override;
    bool CheckMatch(LessonTemplate::ICheckableAgainst* ca, LessonTemplate::ICheckable* c) override;
    bool GetHintPositions(engine::Vector2& startPos, engine::Vector2& endPos,
                          engine::SceneObject*& objectOnHint) override;
    void BlockAllRaycastFromUser() override;
    void UnblockAllRaycastFromUser() override;
    void RepetitionButtonHandler() override;
    void TestRepetitionButton() { RepetitionButtonHandler(); }
    void SetTaskListEd(MathKit::TaskListForLevel tlfl) { _taskList = std::move(tlfl); }

    bool RepetitionButtonLocked() const { return _repetitionButtonLocked; }
    bool ExampleIsShown() const { return _exampleIsShown; }
    int CurrentTaskIndex() const { return _currentTaskIndex; }
    const std::vector<engine::Ref<Card>>& Cards() const { return _cardsList; }
    const std::vector<engine::Ref<NumberCard>>& Movables() const { return _ncMovableList; }
    MathKit::EquationLine* Row() const { return _el.Get(); }
    // The open task's row and number cards stand in their places.
    bool TaskArrived() const { return _taskArrived; }
    // No panel above the task takes the touches.
    bool TouchesOpen() const;

protected:
    void Start() override;

private:
    engine::Routine StartLevelCrtn();
    engine::Routine FadeCardsCrt();
    engine::Routine ShowTaskCrtn();
    engine::Routine AnswerFoundCrtn();
    void GenerateCards();
    bool GenerateEquationLine();
    void GenerateMovables();
    void ClearLevel();
    // Leaves out, with a log line naming the task, each task the content cannot play.
    void CheckTasks();
    std::string WhyUnplayable(int index);
    Card* CardOfTask(int taskIndex) const;
    bool AnyCardHeld() const;

    std::vector<int> _playable;
    int _currentTaskIndex = 0;
    bool _exampleIsShown = false;
    int _selectedCardIndex = 0;
    std::vector<engine::Ref<Card>> _cardsList;
    engine::Ref<MathKit::EquationLine> _el;
    std::vector<engine::Ref<NumberCard>> _ncMovableList;
    bool _repetitionButtonLocked = false;
    bool _taskArrived = false;
};

} // namespace GameContents::QuillonCompany_math_fdc67f9d
