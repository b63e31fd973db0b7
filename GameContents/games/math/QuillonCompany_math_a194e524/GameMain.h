#pragma once
#include "GameContents/games/math/QuillonCompany_math_a194e524/GameSettings.h"

#include "GameContents/kits/lesson_template/layout/SlotRow.h"
#include "GameContents/kits/math_kit/counting/Group.h"
#include "GameContents/kits/math_kit/lesson/LessonSingleton.h"
#include "GameContents/kits/math_kit/lesson/WordProblemLessonBase.h"
#include "GameContents/kits/math_kit/row/Sign.h"

#include <memory>
#include <vector>

namespace GameContents::QuillonCompany_math_a194e524 {

// Word problems with groups: a group of objects flies into the row for each condition told;
// then a shelf of three groups rises and the child drags the group of the answer into the box,
// counting the row's objects by tapping them if it likes.
class GameMain : public MathKit::WordProblemLesson<GameMain, Settings> {
public:
    engine::Ref<engine::RectTransform> _parentForEquationHlg, _equationElementsParent;
    engine::Ref<LessonTemplate::HLGHelper> _shelfHlg;

    template <class V>
    void Fields(V& v)
    {
        WordProblemLessonBase::Fields(v);
        v("_parentForEquationHlg", _parentForEquationHlg)("_equationElementsParent", _equationElementsParent)(
            "_shelfHlg", _shelfHlg);
    }

    bool CheckMatch(LessonTemplate::ICheckableAgainst* target, LessonTemplate::ICheckable* piece) override;
    bool GetHintPositions(engine::Vector2& start, engine::Vector2& end, engine::SceneObject*& objectOnHint) override;
    void ResetCountRelated() override;
    void MakeAllStillSinglesInteractable(bool reset);
    void AskToUnpauseHintTimer() override;
    bool TaskSoundPlayed() const override { return _taskSoundPlayed; }
    bool HintUnpauseLocked() const { return _hintUnpauseLocked; }
    void PlayQuestionInitialCrtn();

    // For tests: what the level shows.
    const std::vector<engine::Ref<MathKit::Group>>& MovableGroups() const { return _movableGroups; }
    const std::vector<engine::Ref<MathKit::Group>>& StillGroups() const { return _stillGroups; }
    LessonTemplate::HLGHelper* EquationHlg() const { return _equationHlg.Get(); }
    // The shelf groups and the signs have popped in.
    bool ShelfShown() const { return _shelfShown; }

protected:
    void Start() override;

    std::string WhyUnplayable(const MathKit::WordProblemTask& task) const override;
    engine::Routine StartLevelCrnt() override;
    void ClearLevel() override;

private:
    void InitializeEquationElemets();
    void InitializeLowLineElements();
    bool AnyGroupHeld() const;

    engine::Ref<LessonTemplate::HLGHelper> _equationHlg;
    std::vector<engine::Ref<MathKit::Group>> _movableGroups, _stillGroups;
    std::vector<engine::Ref<MathKit::Sign>> _signsList;
    bool _taskSoundPlayed = false;
    bool _hintUnpauseLocked = false;
    bool _shelfShown = false;
};

} // namespace GameContents::QuillonCompany_math_a194e524
