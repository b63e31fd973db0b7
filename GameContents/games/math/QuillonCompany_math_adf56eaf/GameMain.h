#pragma once
#include "GameContents/games/math/QuillonCompany_math_adf56eaf/GameSettings.h"

#include "GameContents/kits/lesson_template/layout/SlotRow.h"
#include "GameContents/kits/math_kit/lesson/LessonSingleton.h"
#include "GameContents/kits/math_kit/lesson/WordProblemLessonBase.h"
#include "GameContents/kits/math_kit/numbers/NumberMovable.h"
#include "GameContents/kits/math_kit/numbers/NumberStill.h"
#include "GameContents/kits/math_kit/row/Sign.h"

#include <memory>
#include <vector>

namespace GameContents::QuillonCompany_math_adf56eaf {

// Word problems on a shelf: a row of objects falls onto the scene while the first condition is
// told, some drop away during the second, and the child drags the number that is left from the
// shelf into the answer box, counting the objects by tapping them if it likes.
class GameMain : public MathKit::WordProblemLesson<GameMain, Settings> {
public:
    engine::Ref<LessonTemplate::HLGHelper> _equationHlg;
    engine::Ref<engine::RectTransform> _nonMovablesParent;
    engine::Ref<LessonTemplate::VLGHelper> _shelfVlg;
    engine::Ref<LessonTemplate::HLGHelper> _objectsHlg;
    engine::Ref<engine::RectTransform> _objectsHlgFitter, _parentForObjects;

    template <class V>
    void Fields(V& v)
    {
        WordProblemLessonBase::Fields(v);
        v("_equationHlg", _equationHlg)("_nonMovablesParent", _nonMovablesParent)("_shelfVlg", _shelfVlg)(
            "_objectsHlg", _objectsHlg)("_objectsHlgFitter", _objectsHlgFitter)("_parentForObjects", _parentForObjects);
    }

    bool CheckMatch(LessonTemplate::ICheckableAgainst* target, LessonTemplate::ICheckable* piece) override;
    bool GetHintPositions(engine::Vector2& start, engine::Vector2& end, engine::SceneObject*& objectOnHint) override;
    void ResetCountRelated() override;
    void AskToUnpauseHintTimer() override;
    bool TaskSoundPlayed() const override { return _questionSoundPlayed; }
    bool QuestionSoundPlayed() const { return _questionSoundPlayed; }

    // For tests: what the level shows.
    const std::vector<engine::Ref<MathKit::NumberMovable>>& Offered() const { return _nmList; }
    const std::vector<engine::Ref<MathKit::NumberStill>>& StillNumbers() const { return _nsList; }
    const std::vector<engine::Ref<MathKit::SingleObject>>& Objects() const { return _sobjList; }
    // Every offered number stands on its shelf slot.
    bool NumbersOnShelf() const { return _numbersOnShelf; }

protected:
    void SettingsTaken() override;

    std::string WhyUnplayable(const MathKit::WordProblemTask& task) const override;
    engine::Routine StartLevelCrnt() override;
    void ClearLevel() override;

private:
    void InitializeEquationElemets();
    void InitializeNm();
    void InitializeSingleObjects();
    void CheckFitObjects();
    engine::Routine FirstConditionCrnt();
    engine::Routine SecondConditionCrnt();
    engine::Routine QuestionCrnt();
    bool AnyNumberHeld() const;

    std::vector<engine::Ref<MathKit::NumberMovable>> _nmList;
    std::vector<engine::Ref<MathKit::NumberStill>> _nsList;
    std::vector<engine::Ref<MathKit::Sign>> _signsList;
    std::vector<engine::Ref<MathKit::SingleObject>> _sobjList;
    bool _questionSoundPlayed = false;
    bool _numbersOnShelf = false;
};

} // namespace GameContents::QuillonCompany_math_adf56eaf
