/*
 * Holds the declarations of a card-matching game in which a picture is dragged onto a letter.
 * CardGame owns the two card lists, and CurrentCardIndex says which picture is in play. A press
 * makes that picture held; on release its CardPutChecker picks a target among the letter cards it
 * touches, and the picture either stays there and the index moves on, or goes back to its MyPosRt.
 * The hint follows the same index and stands still while a card is held. Settings and layout are
 * shared through StayingSingleton.
 */
#pragma once
#include "GameContents/kits/flash_cards_base/RepeatPressGame.h"
#include "GameContents/kits/flash_cards_base/StayingSingleton.h"
#include "GameContents/kits/lesson_template/util/Alphabet.h"
#include "GameContents/kits/lesson_template/core/SceneSingleton.h"
#include "GameContents/kits/lesson_template/drag/ShapeMover.h"
#include "GameContents/kits/lesson_template/flip/CardFlip.h"
#include "GameContents/kits/lesson_template/hint/IHintGetter.h"
#include "GameContents/kits/lesson_template/layout/GridHelper.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Color.h"
#include "engine/core/Routine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsCallbacks.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <climits>
#include <functional>
#include <vector>

namespace GameContents::QuillonCompany_flash_cards_7a903468 {

using LetterType = LessonTemplate::LetterType;

class CardPictureSettings : public FlashCardsBase::StayingSingleton<CardPictureSettings> {
public:
    float _zoomMult = 1, _returnSpeed = 1000, _snapInitPosTime = 0, _snapTime = 0, _zoomTime = 0, _fadeTime = 0;
    engine::AudioClipPtr _flipSound, _selectSound;

    // Each call on the visitor returns something that can be called again, which is what lets the
    // pairs chain. The string is the key and can differ from the member's name, as with "Flipper"
    // for _flipper, so renaming a member does not require changing its key.
    template <class V>
    void Fields(V& v)
    {
        v("_zoomMult", _zoomMult)("_returnSpeed", _returnSpeed)("_snapInitPosTime", _snapInitPosTime)("_snapTime", _snapTime)(
            "_zoomTime", _zoomTime)("_fadeTime", _fadeTime)("_flipSound", _flipSound)("_selectSound", _selectSound);
    }
};

// A card whose flipper tells it a flip has begun: it plays the game's flip sound.
class FlippedCard : public engine::Behaviour, public LessonTemplate::IFlippable {
public:
    // The card's "Flipper".
    engine::Ref<LessonTemplate::CardFlipperH> _flipper;
    LessonTemplate::CardFlipperH* CardFlipper() const { return _flipper.Get(); }
    void StartedFlipOnFront() override;
    void BeenFlippedOnFront() override {}
    void BeenFlippedOnBack() override {}
    LessonTemplate::IFlipper* Flipper() const override { return _flipper.Get(); }
    // A flipper of another class makes the cast give null, so the card then ends up with no
    // flipper rather than keeping the former one.
    void SetFlipper(LessonTemplate::IFlipper* f) override { _flipper = dynamic_cast<LessonTemplate::CardFlipperH*>(f); }
};

// A press does not restart the letter's sound while it plays. With a 0.4 s clip started at 0, a
// press at 0.2 s adds nothing and one at 0.5 s plays it again.
class CardLetter : public FlippedCard, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    LetterType _letterType = LetterType::A;
    engine::AudioClipPtr _myLetterSound;
    engine::Ref<engine::Image> _myImage, _myIcon;
    engine::Color _myHighlightColor{1, 1, 0.6f, 1};
    float _highlightDuration = 0.2f;
    engine::Ref<engine::CanvasGroup> CanvasGroup;
    // Not listed in Fields, so it starts true on each card. It is separate from CardGame's
    // LetterSoundPlayingAllowed, which is listed there and starts false.
    bool _letterSoundPlayingAllowed = true;

    template <class V>
    void Fields(V& v)
    {
        v("Flipper", _flipper)("_letterType", _letterType)("_myLetterSound", _myLetterSound)("_myImage", _myImage)(
            "_myIcon", _myIcon)("_myHighlightColor", _myHighlightColor)("_highlightDuration", _highlightDuration)(
            "CanvasGroup", CanvasGroup);
    }

    LetterType GetLetterType() const { return _letterType; }
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void Highlight();
    void Unhighlight();
    void ClickOnMe() {}

private:
    void Tint(engine::Color to);
};

class CardPicture;

// The letter cards a picture card touches now.
class CardPutChecker : public engine::Behaviour, public engine::ITriggerHandler2D {
public:
    // The order of entries carries no weight, because distance decides: for a picture at x 580,
    // letters at 500 and 700 on the same height are 80 and 120 away, so the first wins even when
    // listed last. If the nearest one does not hold the point, the next is not tried and the drop
    // has no target.
    std::vector<engine::Ref<CardLetter>> _touchingLettersList;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;
    // The nearest touching letter decides, and only when the card's screen point lies in its rect.
    void CheckLetterTouch(bool& isOnPosition, bool& isCorrect, CardLetter*& clToSnapOn);
    bool AreDistanceConstraintsMet(CardLetter* cl) const;
};

class CardPicture : public FlippedCard, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    LetterType _letterType = LetterType::A;
    engine::AudioClipPtr _myLetterSound, _myWordSound;
    // Not in Fields, so code must assign it before the card comes into play. A refused card flies
    // back here and the hint starts from here.
    engine::Ref<engine::RectTransform> MyPosRt;
    // Off by default, so a card cannot be picked up until SetInteractable(true) is called.
    bool Interactable = false;
    engine::Ref<engine::CanvasGroup> _answerCg;
    bool _allowSelection = true;
    // While this is true the hint timer stays paused, even if the task voice ends in the meantime.
    // It runs again once the card is back in its place.
    bool IsBeingHold = false;
    // Becomes true on a right drop only. After a wrong one it stays false and the card can be
    // picked up again.
    bool IsCompleted = false;
    int _myWordSoundPlaybackId = INT_MIN;

    template <class V>
    void Fields(V& v)
    {
        v("Flipper", _flipper)("_letterType", _letterType)("_myLetterSound", _myLetterSound)("_myWordSound", _myWordSound)(
            "_answerCg", _answerCg);
    }

    LetterType GetLetterType() const { return _letterType; }
    // The result depends on the card's state: an interactable card becomes held, while a completed
    // one that is no longer interactable replays its word, ignoring further presses until the word
    // has ended.
    void OnPointerDown(engine::PointerEventData& eventData) override;
    // Settles the drop. On the right letter the card comes to rest at that letter's position and
    // CurrentCardIndex goes from 0 to 1, for example; on a wrong one the disapproving sound plays
    // once and the index stays at 0.
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void Select();
    void Deselect();
    void Snap(bool isCorrect, CardLetter* cl);
    void MoveOnMyPosition();
    // The refusal clip names this method in an event at its end, so a rename here must be matched
    // in the animation data.
    void IncorrectAnimFinished();
    void SetAsAnswer();
    void CheckPlaySoundIfCompleted();
    void SetInteractable(bool isTrue) { Interactable = isTrue; }

protected:
    void Awake() override;
    void Start() override;

private:
    // These components sit on the card's own object and are missing from Fields, so scene data
    // does not fill them in.
    engine::Ref<LessonTemplate::ShapeMover> _myMover;
    engine::Ref<CardPutChecker> _myChecker;
    engine::Ref<engine::Animator> _myAnimator;
    engine::Sequence _selectSequence;
    bool _soundIsPlaying = false;
};

class CardStack : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::RectTransform>> StackPositions;
    template <class V>
    void Fields(V& v)
    {
        v("StackPositions", StackPositions);
    }
};

class LetterCardsDemo : public engine::Behaviour {
public:
    engine::Ref<LessonTemplate::GridHelper> GridHelper;
    float _allFlipStartDelay = 0, _flipOneCardDelay = 0, _lineFlipStartDelay = 0, _fadeInDuration = 0;
    std::function<void()> _demoFinishedCallback;

    template <class V>
    void Fields(V& v)
    {
        v("GridHelper", GridHelper)("_allFlipStartDelay", _allFlipStartDelay)("_flipOneCardDelay", _flipOneCardDelay)(
            "_lineFlipStartDelay", _lineFlipStartDelay)("_fadeInDuration", _fadeInDuration);
    }
    void ShowDemo(std::function<void()> finishCallback);
    engine::Routine FlipLineOfCard(int fromIndex, int toIndexIncluded);

private:
    engine::Routine TurnUpCrtn();
};

class PictureCardsDemo : public engine::Behaviour {
public:
    // Its key is "CardStack"; a member of that name would clash with the class name used in its
    // own type.
    engine::Ref<CardStack> Stack;
    // The spelling of these names is repeated in the keys below, so correcting a key would cut it
    // off from data stored under the present one.
    float _initalAllPositioningTime = 0, _initalSinglePositioningTime = 0, _intervalCardPositioning = 0;
    std::function<void()> _demoFinishCallback;

    template <class V>
    void Fields(V& v)
    {
        v("CardStack", Stack)("_initalAllPositioningTime", _initalAllPositioningTime)(
            "_initalSinglePositioningTime", _initalSinglePositioningTime)("_intervalCardPositioning", _intervalCardPositioning);
    }
    void ShowDemo(std::function<void()> finishCallback);
    engine::Routine DemoCrnt();
};

class Layout : public FlashCardsBase::StayingSingleton<Layout> {
public:
    engine::Ref<LessonTemplate::GridHelper> GridHelper;
    std::vector<engine::Ref<engine::RectTransform>> _layoutPlaces;
    engine::Ref<engine::RectTransform> _pictureCardsContainer, _letterCardsContainer;
    template <class V>
    void Fields(V& v)
    {
        v("GridHelper", GridHelper)("_layoutPlaces", _layoutPlaces)("_pictureCardsContainer", _pictureCardsContainer)(
            "_letterCardsContainer", _letterCardsContainer);
    }
};

// Has no behaviour of its own but is registered under exactly this name, so scene documents can
// refer to it. Renaming or removing it would break such references.
class CardGrpupVisual : public engine::Behaviour {};

// The letter game: picture cards dealt from a stack, each dragged onto the letter card of its word.
class CardGame : public FlashCardsBase::RepeatPressGame<FlashCardsBase::StayingSingleton<CardGame>>, public LessonTemplate::IHintGetter {
public:
    // The order of this list is the order of play, since CurrentCardIndex points into it.
    std::vector<engine::Ref<CardPicture>> PictureCards;
    // Order matters when two cards share a letter: with A, C, C in the list and a C picture in
    // play, the hint points to the first C.
    std::vector<engine::Ref<CardLetter>> LetterCards;
    engine::Ref<PictureCardsDemo> _pictureCardsDemo;
    engine::Ref<LetterCardsDemo> _letterCardsDemo;
    engine::AudioClipPtr _approveSound, _disapproveSound, _introSound, _outroSound, _fanfarsSound, _taskSound;
    engine::Ref<engine::GraphicRaycaster> _graphicRaycaster;
    bool LetterSoundPlayingAllowed = false;
    // Once it equals the size of PictureCards no card is in play, and GetHintPositions returns
    // false.
    int CurrentCardIndex = 0;
    // False until the opening voice has ended. A card can already be picked up before then, so
    // holding a card does not imply that this is set.
    bool TaskSoundPlayed = false;
    bool RepetitionButtonLocked = false;

    template <class V>
    void Fields(V& v)
    {
        v("PictureCards", PictureCards)("LetterCards", LetterCards)("_pictureCardsDemo", _pictureCardsDemo)(
            "_letterCardsDemo", _letterCardsDemo)("_approveSound", _approveSound)("_disapproveSound", _disapproveSound)(
            "_introSound", _introSound)("_outroSound", _outroSound)("_fanfarsSound", _fanfarsSound)("_taskSound", _taskSound)(
            "_graphicRaycaster", _graphicRaycaster)("LetterSoundPlayingAllowed", LetterSoundPlayingAllowed);
    }

    void InitializeGame();
    void ActualGameStart();
    void MoveNextStep();
    void EndGame();
    void RepetitionSoundHandler();
    // Returns false when no picture is in play or no letter card matches it, so the outputs are to
    // be used only after true.
    bool GetHintPositions(engine::Vector2& startPos, engine::Vector2& endPos, engine::SceneObject*& objectOnHint) override;

protected:
    // The card lists and sounds should be filled in while the object is inactive, so that they are
    // ready when activation leads to this call.
    void Start() override;
    void RepetitionButtonHandler() override { RepetitionSoundHandler(); }

private:
    void SetRaycaster(bool on);
};

} // namespace GameContents::QuillonCompany_flash_cards_7a903468
