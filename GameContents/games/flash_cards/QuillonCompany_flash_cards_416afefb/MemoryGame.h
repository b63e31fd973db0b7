/*
 * Declares the parts of a memory game and the state they share. CardGame makes the cards, places
 * them on the cells that Layout provides and hands the shuffled deck to CardGrpupVisual for the
 * opening. Each Card stands between its flipper and CardGame, while CardSettings holds the timing
 * that both a vanishing card and the waiting game read. The Fields templates list the members a
 * visitor can reach by name; the others are filled while the game runs.
 */
#pragma once
#include "GameContents/kits/flash_cards_base/RepeatPressGame.h"
#include "GameContents/kits/flash_cards_base/StayingSingleton.h"
#include "GameContents/kits/lesson_template/core/SceneSingleton.h"
#include "GameContents/kits/lesson_template/flip/CardFlipperMirror.h"
#include "GameContents/kits/lesson_template/hint/IHintGetter.h"
#include "GameContents/kits/lesson_template/layout/GridHelper.h"

#include "engine/assets/Prefab.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Routine.h"
#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"

#include <functional>
#include <memory>
#include <vector>

namespace GameContents::QuillonCompany_flash_cards_416afefb {

// Equality of this value is the whole test for a pair, so two templates with the same type would
// also match each other.
enum class CardType { Apple = 0, Pineaplle = 1, Watermelon = 2 };

// How a found card swells and vanishes, and the flip sound.
class CardSettings : public LessonTemplate::SceneSingleton<CardSettings> {
public:
    // _zoomInPerc is a factor on the current scale, not a percentage: 1 keeps the size and 1.2
    // makes the card a fifth larger.
    float _zoomInTime = 0, _zoomOutTime = 0, _zoomInPerc = 1;
    engine::AudioClipPtr _flipSound;
    engine::Ease _zoomInEase = engine::Ease::Unset, _zoomOutEase = engine::Ease::Unset;

    template <class V>
    void Fields(V& v)
    {
        v("_zoomInTime", _zoomInTime)("_zoomOutTime", _zoomOutTime)("_zoomInPerc", _zoomInPerc)("_flipSound", _flipSound)(
            "_zoomInEase", _zoomInEase)("_zoomOutEase", _zoomOutEase);
    }
    // Has to stay equal to the length of the two tweens in Card::Disappear, because the game waits
    // this long before it goes on: 0.2 s and 0.3 s give 0.5 s.
    float DisappearTime() const { return _zoomInTime + _zoomOutTime; }
};

// Where the deal puts the cards.
class Layout : public FlashCardsBase::StayingSingleton<Layout> {
public:
    // The member has the same name as its type, so the type is written with its namespace. Without
    // a grid the deal stops with an error in the log.
    engine::Ref<LessonTemplate::GridHelper> GridHelper;
    // Just the height of these markers is used; the column comes from the cell.
    engine::Ref<engine::RectTransform> TopCardGenerateRt, BottomCardGenerateRt;
    // May be empty; the cards then stay under the parent they were created with.
    engine::Ref<engine::Transform> ParentForCards;

    template <class V>
    void Fields(V& v)
    {
        v("GridHelper", GridHelper)("TopCardGenerateRt", TopCardGenerateRt)("BottomCardGenerateRt", BottomCardGenerateRt)(
            "ParentForCards", ParentForCards);
    }
};

class Card : public engine::Behaviour, public LessonTemplate::IFlippable {
public:
    CardType _cardType = CardType::Apple;
    // May be null: the code that locks, opens or turns cards checks for it and passes over such a
    // card.
    engine::Ref<LessonTemplate::CardFlipperMirror> CardFlipper;
    // The cell the card was dealt to, set by CardGame. It stays null for a card that found no
    // place, which then has no fall, no burst and no hint.
    engine::Ref<engine::RectTransform> MyPositionerRt;

    template <class V>
    void Fields(V& v)
    {
        v("_cardType", _cardType)("CardFlipper", CardFlipper);
    }

    CardType GetCardType() const { return _cardType; }
    void Disappear();
    void StartedFlipOnFront() override;
    void StartedFlipOnBack() override;
    // Both ends of a turn are handled alike, since unlocking depends on the game's state and not
    // on the side that shows.
    void BeenFlippedOnFront() override { AfterTurn(); }
    void BeenFlippedOnBack() override { AfterTurn(); }
    void FlipTapped() override;
    LessonTemplate::IFlipper* Flipper() const override { return CardFlipper.Get(); }
    // Another kind of IFlipper fails the cast and leaves the card without a flipper.
    void SetFlipper(LessonTemplate::IFlipper* f) override { CardFlipper = dynamic_cast<LessonTemplate::CardFlipperMirror*>(f); }

private:
    void AfterTurn();
};

// The deal: rows 0 and 1 fall into their cells, stay face up, and turn face down one by one.
class CardGrpupVisual : public engine::Behaviour {
public:
    float _fallDelayBetweenLines = 0, _fallDelayInLine = 0, _fallTime = 0, _hideAllTimeOut = 0, _flipOneDelay = 0;
    engine::Ease _fallEase = engine::Ease::Unset;
    // Used once: the demo clears it before calling it.
    std::function<void()> _finishCallback;
    // In dealt order, row after row, which is what the line ranges index into.
    std::vector<engine::Ref<Card>> _shuffledCards;

    template <class V>
    void Fields(V& v)
    {
        v("_fallDelayBetweenLines", _fallDelayBetweenLines)("_fallDelayInLine", _fallDelayInLine)("_fallTime", _fallTime)(
            "_hideAllTimeOut", _hideAllTimeOut)("_flipOneDelay", _flipOneDelay)("_fallEase", _fallEase);
    }

    void ShowStartDemo(std::function<void()> finishCallback, std::vector<engine::Ref<Card>> shuffledCards);
    engine::Routine GameStartDemoCotask();
    void GetLineStartEndIndex(int line, int& startIndex, int& endIndex) const;

private:
    engine::Routine CardRowAppearCotask(int fromIndex, int toIndexIncluded);
    engine::Routine FlipLineOfCard(int fromIndex, int toIndexIncluded);
    engine::Routine FlipLineOfCardBackLoop(int smallIndex, int bigIndexInclusive);
    Card* At(int k) const;
};

// Lines of cells ordered by their height and cells by their x; the game does not use it.
class CompositeGridCell : public engine::Behaviour {
public:
    engine::RectTransform* MyRt();

private:
    // Filled on the first call of MyRt; while it is null, each call tries again.
    engine::Ref<engine::RectTransform> _myRt;
};
class CompositeGridLine : public engine::Behaviour {
public:
    std::vector<engine::Ref<CompositeGridCell>> _cellsList;
    template <class V>
    void Fields(V& v)
    {
        v("_cellsList", _cellsList);
    }
    engine::RectTransform* MyRt();
    void CheckFixSorting();
    engine::RectTransform* GetCellRt(int x);
    CompositeGridCell* GetGridCell(int x);

private:
    engine::Ref<engine::RectTransform> _myRt;
};
class CompositeGrid : public engine::Behaviour {
public:
    int _gridHeight = 0, _gridWidth = 0;
    // Its order is the meaning of y, so it has to be sorted before coordinates match what is on
    // screen.
    std::vector<engine::Ref<CompositeGridLine>> _linesList;
    template <class V>
    void Fields(V& v)
    {
        v("_gridHeight", _gridHeight)("_gridWidth", _gridWidth)("_linesList", _linesList);
    }
    void Initialize();
    void CheckFixSorting();
    // Null, with "No cell with coords" in the log, outside the grid.
    engine::RectTransform* GetRtOn(std::pair<int, int> coords);
    engine::Vector2 GetWorldCoordsOfCell(std::pair<int, int> coords);

private:
    std::vector<std::vector<engine::Ref<CompositeGridCell>>> _gridCells2DArr;
};

// The memory grid: every template dealt twice into two rows, pairs turned until all are found.
class CardGame : public FlashCardsBase::RepeatPressGame<LessonTemplate::SceneSingleton<CardGame>>, public LessonTemplate::IHintGetter {
public:
    // Objects to copy from: the deal makes two copies of each and then switches the source off.
    // The size of this list is also the number of pairs that ends the game.
    std::vector<engine::Ref<Card>> _cardPrefs;
    // Columns and rows. Three templates make six cards, which fill 3 by 2.
    int _horizontalCount = 0, _verticalCount = 0;
    // The gate for the whole game: false during the opening and while a pair is judged. Cards read
    // it after each turn, so it has to be changed together with AllCardsSetInteractableState.
    bool InteractionAllowed = false;
    engine::Ref<CardGrpupVisual> _cardGroupVisual;
    float _showIncorrectTime = 0, _showCorrectTime = 0;
    std::shared_ptr<engine::Prefab> _correctAnswerPSPref;
    // In template order with mates side by side, not in dealt order; the hint depends on that.
    std::vector<engine::Ref<Card>> CardInstancesOrdered;
    // Indexed by column, then row; places that got no card stay null.
    std::vector<std::vector<engine::Ref<Card>>> Cards2DArr;
    engine::AudioClipPtr _correctSound, _incorrectSound, _introFirstSound, _introSecondSound, _gameEndSound;
    // _flippedOnFrontCards holds the cards of the current try and is emptied after each judgement.
    // _cardsForHint is rebuilt for each hint, and its first two entries are the start and the end.
    std::vector<engine::Ref<Card>> _flippedOnFrontCards, _cardsForHint;
    // Holds the number of pairs found so far: it starts at 0, grows by one after each correct pair
    // and is compared with the size of _cardPrefs to detect the end.
    int _lastOrderOfHint = 0;

    template <class V>
    void Fields(V& v)
    {
        v("_cardPrefs", _cardPrefs)("_horizontalCount", _horizontalCount)("_verticalCount", _verticalCount)(
            "_cardGroupVisual", _cardGroupVisual)("_showIncorrectTime", _showIncorrectTime)("_showCorrectTime", _showCorrectTime)(
            "_correctAnswerPSPref", _correctAnswerPSPref)("_correctSound", _correctSound)("_incorrectSound", _incorrectSound)(
            "_introFirstSound", _introFirstSound)("_introSecondSound", _introSecondSound)("_gameEndSound", _gameEndSound);
    }

    int HorizontalCount() const { return _horizontalCount; }
    int VerticalCount() const { return _verticalCount; }
    bool RepetitionButtonLocked() const { return _repetitionButtonLocked; }
    void CardFlippedOnFront(Card* card);
    void CardFlippedOnBack(Card* card);
    void AllCardsSetInteractableState(bool isTrue);
    bool GetHintPositions(engine::Vector2& from, engine::Vector2& to, engine::SceneObject*& objectOnHint) override;
    void CheckUpdateCardForHints();
    void ShowCorrectParticles(Card* cardOne, Card* cardTwo);
    // Has to be called after the found pair is counted, or the last pair would not end the game.
    void CheckSetGameEnd();
    void OnRepetitionClickHandler();
    void GameStartedForUser();

protected:
    void Start() override;
    void RepetitionButtonHandler() override { OnRepetitionClickHandler(); }

private:
    void InitializeTheGame();
    engine::Routine PlayIntroSounds();
    engine::Routine ShowCorrectAnswerCotask();
    engine::Routine ShowIncorrectAnswerCotask();
    float FirstFlipTime() const;
    // Set with the last pair and not released again in this class.
    bool _repetitionButtonLocked = false;
};

} // namespace GameContents::QuillonCompany_flash_cards_416afefb
