#pragma once
#include "GameContents/kits/counting_kit/RepeatPress.h"
#include "GameContents/kits/lesson_template/appear/LSAppearDemo.h"
#include "GameContents/kits/lesson_template/core/RepeatPressLesson.h"
#include "GameContents/kits/lesson_template/hint/IHintGetter.h"
#include "GameContents/kits/phonics/LettersInitializer.h"
#include "GameContents/kits/phonics/PhonicsForm.h"

#include "engine/ui/GraphicRaycaster.h"

#include <vector>

namespace GameContents::Phonics {

// The hidden-letter phonics game: level by level the child drags the missing letter onto the
// question card, hears the word sounded out under the arrow, then the phrase.
class LetterGame : public LessonTemplate::RepeatPressLesson<LetterGame, CountingKit::RepeatSubscription,
                                                            LessonTemplate::ISnapMatchComparer,
                                                            LessonTemplate::IHintGetter> {
public:
    std::vector<engine::Ref<FinalShape>> _finalShapesList;
    engine::Ref<LessonTemplate::Layout> _layout;
    engine::Ref<LettersInitializer> _lettersInitializer;
    engine::Ref<LessonTemplate::LSAppearDemo> _topLineAppearDemo;
    engine::Ref<engine::GraphicRaycaster> _graphicRaycaster;
    engine::Ref<CommonObjects> _commonObjects;
    std::shared_ptr<GameSettings> Se;
    PhonicsForm _form = PhonicsForm::HiddenLetter;

    template <class V>
    void Fields(V& v)
    {
        v("_finalShapesList", _finalShapesList)("_layout", _layout)("_lettersInitializer", _lettersInitializer)(
            "_topLineAppearDemo", _topLineAppearDemo)("_graphicRaycaster", _graphicRaycaster)("_commonObjects",
                                                                                               _commonObjects)(
            "_form", _form);
    }

    bool CheckMatch(LessonTemplate::ICheckableAgainst* ca, LessonTemplate::ICheckable* c) override;
    bool GetHintPositions(engine::Vector2& startPos, engine::Vector2& endPos, engine::SceneObject*& objectOnHint) override;

    void CorrectAnswerFound(LetterQuestion* question, LetterMovable* choice);
    // The whole-word form: a letter has been placed on `card`.
    void CorrectAnswerFound(LetterStill* card);
    bool IntroSoundPlayed() const { return _introSoundPlayed; }
    // Whether the next letter placed is the word's last.
    bool IsLastAnswerIfDone() const;
    void CheckInterruptRepetitionOnCorrect();
    engine::Transform* AskForLMParent() const;
    void SetUserInteraction(bool on);
    void RepetitionButtonHandler() override;
    void TestRepetitionButton() { RepetitionButtonHandler(); }
    bool RepetitionButtonLocked() const { return _repetitionButtonLocked; }
    void AddFinalShapeEd(FinalShape* shape) { _finalShapesList.emplace_back(shape); }
    void ClearFinalShapeListEd() { _finalShapesList.clear(); }

    // What the game is at, for the tests.
    int FinalShapeIndex() const { return _finalShapeIndex; }
    FinalShape* CurrentShape() const { return _finalShape.Get(); }
    const std::vector<engine::Ref<engine::Behaviour>>& CaList() const { return _caList; }
    const std::vector<engine::Ref<LetterMovable>>& LmList() const { return _lmList; }
    const std::vector<engine::Ref<Dashable>>& Dashables() const { return _dashables; }
    bool InPlay() const { return _inPlay; }
    LetterQuestion* Question() const;

protected:
    void Start() override;

private:
    engine::Routine StartLevelCrnt();
    engine::Routine EndLevelCrnt();
    engine::Routine ArrowsShowCrtn();
    engine::Routine ArrowHighlightCrtn(std::function<void()> finishCallback);
    engine::Routine FinishGameCrt();
    engine::Routine StartWordLevelCrnt();
    engine::Routine EndWordLevelCrnt();
    engine::Routine HighlightCrnt(std::function<void()> callback);
    bool BuildLevel();
    // Builds the level in play, or passes over one that cannot be built (false).
    bool BuildOrPassLevel();
    // The intro voice before the first level, then the pause before the task.
    engine::Routine IntroCrnt();
    engine::Routine TopLineAppearCrnt(engine::Transform* from);
    // The movable letters come in one by one, then take touches.
    engine::Routine LettersAppearCrnt(float delay);
    void CheckNextLevel();
    engine::AudioClipPtr GetTaskSound() const;
    void ClearStuff();
    void PlayVoice(const engine::AudioClipPtr& clip, bool dontHideMegaphoneOnce, std::function<void()> callback);
    bool AnyChoiceHeld() const;
    // The hint from the choice of `letter`, at its place, to `target`; false when there is none.
    bool HintToward(LetterType letter, engine::Transform* target, engine::Vector2& startPos,
                    engine::Vector2& endPos) const;
    Dashable* MakeDash(Dashable* pref, float x, float y);

    std::vector<engine::Ref<engine::Behaviour>> _caList;
    std::vector<engine::Ref<LetterMovable>> _lmList;
    std::vector<engine::Ref<Dashable>> _dashables;
    engine::Ref<FinalShape> _finalShape;
    engine::Ref<LessonTemplate::HLGHelper> _hlgTop, _hlgBottom;
    int _finalShapeIndex = 0;
    int _lettersPutCount = 0;
    bool _repetitionButtonLocked = false;
    bool _inPlay = false;
    bool _finished = false;
    bool _introSoundPlayed = false;
};

} // namespace GameContents::Phonics
