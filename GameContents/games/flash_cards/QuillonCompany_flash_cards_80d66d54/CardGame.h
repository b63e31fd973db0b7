/*
 * Declares the component that ties the scene together: it deals the cards, judges two turned ones
 * as the comparer and supplies the hint positions. The repetition base calls for a button handler,
 * which leads to OnRepetitionClickHandler. Scene references and settings come through Fields,
 * while the dealt deck, the match count and the two private flags change during play.
 */
#pragma once
#include "GameContents/games/flash_cards/QuillonCompany_flash_cards_80d66d54/AlbumDemo.h"
#include "GameContents/games/flash_cards/QuillonCompany_flash_cards_80d66d54/Card.h"

#include "GameContents/kits/flash_cards_base/RepeatPressGame.h"
#include "GameContents/kits/lesson_template/appear/LSAppearDemo.h"
#include "GameContents/kits/lesson_template/core/Layout.h"
#include "GameContents/kits/lesson_template/hint/IHintGetter.h"
#include "GameContents/kits/lesson_template/layout/GridHelper.h"

#include "engine/audio/AudioClip.h"
#include "engine/ui/RectTransform.h"

#include <vector>

namespace GameContents::QuillonCompany_flash_cards_80d66d54 {

// The pairs game: the album's opening, the deal, turned pairs found or turned back, the end.
class CardGame : public FlashCardsBase::RepeatPressGame<LessonTemplate::SceneSingleton<CardGame>>,
                 public LessonTemplate::IFlippableComparer,
                 public LessonTemplate::IHintGetter {
public:
    std::vector<engine::Ref<Card>> _cardsOriList;
    engine::Ref<LessonTemplate::LSAppearDemo> _lineAppearDemo;
    engine::Ref<AlbumDemo> _albumDemo;
    // Sources and their copies, shuffled; rebuilt by InitializeCards from _cardsOriList, whose
    // size is the number of pairs to find.
    std::vector<engine::Ref<Card>> CardsList;
    engine::Ref<engine::RectTransform> _transForParents;
    std::shared_ptr<SettingsGame> Se;
    engine::Ref<LessonTemplate::Layout> Layout;
    engine::Ref<LessonTemplate::GridHelper> CardsGrid;
    // Goes up after a found pair has vanished, so it lags behind CompareTwo.
    int _currentMatchCount = 0;
    // When true, taps no longer reset the hint timer.
    bool _lockHintManipulations = false;

    template <class V>
    void Fields(V& v)
    {
        v("_cardsOriList", _cardsOriList)("_lineAppearDemo", _lineAppearDemo)("_albumDemo", _albumDemo)(
            "_transForParents", _transForParents)("Se", Se)("Layout", Layout)("CardsGrid", CardsGrid)(
            "_lockHintManipulations", _lockHintManipulations);
    }

    // Returns true for equal letter types. It also locks the board and starts the animation that
    // unlocks it.
    bool CompareTwo(LessonTemplate::IFlippable* a, LessonTemplate::IFlippable* b) override;
    // The positions are set only when this returns true; objectOnHint is set to null either way.
    bool GetHintPositions(engine::Vector2& startPos, engine::Vector2& endPos, engine::SceneObject*& objectOnHint) override;
    void AskHintTimerReset();
    void OnRepetitionClickHandler();

    bool RepetitionButtonLocked() const { return _repetitionButtonLocked; }
    void SetRepetitionButtonLocked(bool v) { _repetitionButtonLocked = v; }
    bool TaskSoundPlayed() const { return _taskSoundPlayed; }
    void SetTaskSoundPlayed(bool v) { _taskSoundPlayed = v; }

protected:
    void Start() override;
    void RepetitionButtonHandler() override { OnRepetitionClickHandler(); }

private:
    void InitializeCards();
    engine::Routine StartGameCrtn();
    engine::Routine PlayTaskAfterIntroCrntAndStartGame(engine::AudioClipPtr intro);
    void ShowCorrect(Card* a, Card* b);
    void ShowIncorrect(Card* a, Card* b);
    engine::Routine IncorrectCrtn(engine::Ref<Card> a, engine::Ref<Card> b);
    void CheckIncrementEndGame();
    engine::Routine EndGameCrt();
    void SetAllInteractable(bool isTrue);

    bool _repetitionButtonLocked = false;
    // True once the task voice has had its full length; gates AskHintTimerReset.
    bool _taskSoundPlayed = false;
};

} // namespace GameContents::QuillonCompany_flash_cards_80d66d54
