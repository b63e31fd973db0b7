/*
 * Declares the cards, the sound table, the start points and the game object of a number matching
 * game. A PictureCard is dragged and judges its own match against a NumberCard, while CardGame
 * owns the order of play and the progress count. CSManager, Layout and CardGame are reached
 * through static lookups, so the cards hold no pointer to them. The Fields templates hand each
 * listed member to a visitor under a text key; members left out of them are runtime state.
 */
#pragma once
#include "GameContents/kits/flash_cards_base/RepeatPressGame.h"
#include "GameContents/kits/flash_cards_base/StayingSingleton.h"
#include "GameContents/kits/lesson_template/appear/LSAppearDemo.h"
#include "GameContents/kits/lesson_template/core/SceneSingleton.h"
#include "GameContents/kits/lesson_template/drag/Checkables.h"
#include "GameContents/kits/lesson_template/drag/InteractorMovable.h"
#include "GameContents/kits/lesson_template/hint/IHintGetter.h"
#include "GameContents/kits/lesson_template/layout/GridHelper.h"

#include "engine/assets/Prefab.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Routine.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <memory>
#include <vector>

namespace GameContents::QuillonCompany_flash_cards_24750a89 {

// The values are one less than the numbers they name, so One is 0; compare them with each other
// and don't use them as amounts.
enum class NumberType { One = 0, Two = 1, Three = 2 };

// The order is not the order of play: Intro is 3 and is heard first. A new entry also needs a case
// in CommonSoundName.
enum class ECommonSound { Approve = 0, Disaprove = 1, Select = 2, Intro = 3, PutCard = 4, Task = 5, End = 6, Fanfars = 7 };
const char* CommonSoundName(ECommonSound type);

class CommonSounds {
public:
    engine::AudioClipPtr _clip;
    // An entry whose type is never set counts as Approve and, if it stands first, is the one found
    // for that sound.
    ECommonSound _typeE = ECommonSound::Approve;
    template <class V>
    void Fields(V& v)
    {
        // Each call on the visitor has to return something that can be called again, since the
        // fields are chained. The text is the key the visitor sees, so renaming the member alone
        // does not change it.
        v("_clip", _clip)("_typeE", _typeE);
    }
    const engine::AudioClipPtr& Clip() const { return _clip; }
    ECommonSound TypeE() const { return _typeE; }
};

class CSManager : public FlashCardsBase::StayingSingleton<CSManager> {
public:
    // Searched from the front, so when a type appears twice the later entry is never reached.
    std::vector<CommonSounds> CSL;
    template <class V>
    void Fields(V& v)
    {
        v("CSL", CSL);
    }
    // The clip of the first entry of the type; a type the list lacks is logged and gives none,
    // so the step that asked for it goes on silently.
    engine::AudioClipPtr GetSoundByEnum(ECommonSound type) const;
};

// The drop target of the game. Once answered it is marked done, zoomed away and deactivated, and
// its active state is what the hint search goes by.
class NumberCard : public engine::Behaviour, public LessonTemplate::ICheckableAgainst {
public:
    NumberType _numberType = NumberType::One;
    engine::AudioClipPtr _mySound;
    // May be empty; the card then takes part as usual but does not light up.
    engine::Ref<engine::Image> _highlightImage;
    template <class V>
    void Fields(V& v)
    {
        v("_numberType", _numberType)("_mySound", _mySound)("_highlightImage", _highlightImage);
    }
    NumberType GetNumberType() const { return _numberType; }
    const engine::AudioClipPtr& MySound() const { return _mySound; }
    void Highlight();
    void Unhighlight();

    engine::SceneObject* MySceneObject() const override;
    engine::Vector2 SnapPosition() const override;
    bool IsDone() const override { return _done; }
    void SetIsDone(bool value) override { _done = value; }

private:
    // Starts false and is set by CardGame::SetAnswer before the zoom begins, so the card already
    // counts as done while it is still visible.
    bool _done = false;
};

// Needs an InteractorMovable to be draggable; without one Start logs an error and attaches no
// handlers.
class PictureCard : public engine::Behaviour, public LessonTemplate::ICheckable, public LessonTemplate::ISnapMatchComparer {
public:
    NumberType _numberType = NumberType::One;
    engine::AudioClipPtr _mySound;
    // CardGame uses this directly to set the base cell, switch dragging on and off and start
    // moves, so it has to be filled before CardGame::Start for the card to get its cell there.
    engine::Ref<LessonTemplate::InteractorMovable> InMo;
    template <class V>
    void Fields(V& v)
    {
        v("_numberType", _numberType)("_mySound", _mySound)("InMo", InMo);
    }
    NumberType GetNumberType() const { return _numberType; }
    const engine::AudioClipPtr& MySound() const { return _mySound; }

    // Expects a non-null number card; OnEndSnapHandler checks this before calling.
    void SetAnswer(NumberCard* c);
    void OnSelectHandler();
    void OnBeginSnapHandler(LessonTemplate::ICheckableAgainst* c, bool isCorrect);
    void OnEndSnapHandler(LessonTemplate::ICheckableAgainst* c, bool isTrue);
    void OnEndMoveToPositionHandler();

    engine::SceneObject* MySceneObject() const override;
    // Right when the number card's number is the card's own.
    bool CheckMatch(LessonTemplate::ICheckableAgainst* ca, LessonTemplate::ICheckable* c) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool _subscribed = false;
};

// Start points for cards flying in. CardGame takes only the height from the top and bottom ones,
// as each card's x comes from its grid cell.
class Layout : public FlashCardsBase::StayingSingleton<Layout> {
public:
    engine::Ref<engine::RectTransform> RightInstRt, LeftInstRt, TopInstRt, BottomInstRt;
    template <class V>
    void Fields(V& v)
    {
        v("RightInstRt", RightInstRt)("LeftInstRt", LeftInstRt)("TopInstRt", TopInstRt)("BottomInstRt", BottomInstRt);
    }
};

class NumbersGame : public engine::Behaviour {};

// The counting game: number cards fly in above, picture cards rise below, then each picture is
// dragged onto the number of its amount.
class CardGame : public FlashCardsBase::RepeatPressGame<FlashCardsBase::StayingSingleton<CardGame>>, public LessonTemplate::IHintGetter {
public:
    // Shuffled by GameStartCotask. Its size also decides when the game ends, so an empty entry
    // still counts as an answer to be given.
    std::vector<engine::Ref<PictureCard>> PictureCards;
    std::vector<engine::Ref<NumberCard>> NumberCards;
    engine::Ref<LessonTemplate::GridHelper> _picturesGrid, _numbersGrid;
    engine::Ref<LessonTemplate::LSAppearDemo> _picturesDemo, _numbersDemo;
    engine::Ref<engine::GraphicRaycaster> _graphicRaycaster;
    // One side is either the growing or the shrinking half of the answer zoom, so the whole takes
    // twice this time. A factor of 1 means no growth before the card shrinks.
    float _zoomOneSideTime = 0, _zoomCorrectAnswer = 1;
    // Optional; without it a right answer is counted and zoomed with no burst.
    std::shared_ptr<engine::Prefab> _correctAnswerPsPref;
    // Index of the latest right answer, not a count: -1 means none yet and 0 means one.
    int _correctAnswerIndex = -1;
    bool RepetitionButtonLocked = false;
    // Turns true once, after the task voice. Until then the picture handlers leave starting the
    // hint timer to GameStartCotask.
    bool TaskSoundPlayed = false;

    template <class V>
    void Fields(V& v)
    {
        v("PictureCards", PictureCards)("NumberCards", NumberCards)("_picturesGrid", _picturesGrid)(
            "_numbersGrid", _numbersGrid)("_picturesDemo", _picturesDemo)("_numbersDemo", _numbersDemo)(
            "_graphicRaycaster", _graphicRaycaster)("_zoomOneSideTime", _zoomOneSideTime)(
            "_zoomCorrectAnswer", _zoomCorrectAnswer)("_correctAnswerPsPref", _correctAnswerPsPref);
    }

    void InitializePictures();
    void InitializeNumbers();
    engine::Routine GameStartCotask();
    void OnRepetitionClickHandler();
    // Call once per matched pair: each call advances the progress, and the one that reaches the
    // last picture starts the ending. Both pointers must be non-null.
    void SetAnswer(PictureCard* pc, NumberCard* nc);
    void EndGame(float delay);
    bool GetHintPositions(engine::Vector2& startPos, engine::Vector2& endPos, engine::SceneObject*& objectOnHint) override;

protected:
    void Start() override;
    void RepetitionButtonHandler() override { OnRepetitionClickHandler(); }

private:
    void SetRaycaster(bool on);
    // Gives null without a grid; callers test the result before using it.
    engine::Transform* PictureCell(int i) const;
};

} // namespace GameContents::QuillonCompany_flash_cards_24750a89
