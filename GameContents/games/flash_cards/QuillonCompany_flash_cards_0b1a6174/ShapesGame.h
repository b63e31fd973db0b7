/*
 * Declares a game in which the child completes one incomplete picture after another by dragging
 * the fitting part out of a row. ShapesGame brings in a ShapeStill, the ShapeMovable parts take
 * the pointer events, and a part is judged by its place and by its ShapeType. A fitting part
 * snaps, a CompleteShape plays its farewell, and the next picture follows until GameEnd closes the
 * game. Layout supplies the positions, and the settings singletons supply times, easings and
 * sounds. Scene values enter through each class's Fields template; state left out of Fields starts
 * from its initializer.
 */
#pragma once
#include "GameContents/kits/flash_cards_base/RepeatPressGame.h"
#include "GameContents/kits/flash_cards_base/StayingSingleton.h"
#include "GameContents/kits/lesson_template/core/SceneSingleton.h"
#include "GameContents/kits/lesson_template/drag/ShapeMover.h"
#include "GameContents/kits/lesson_template/hint/IHintGetter.h"

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Routine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <functional>
#include <optional>
#include <vector>

namespace GameContents::QuillonCompany_flash_cards_0b1a6174 {

// The common key of the three kinds of object: ShapeStill, ShapeMovable and CompleteShape each
// carry one, so a part belongs to a picture when the values are equal. Every value is written out,
// so reordering the names changes no number. Zero is a real shape: an object whose type was never
// set counts as a Triangle, not as "none".
enum class ShapeType {
    Triangle = 0, Circle = 1, Square = 2, XylophoneToy = 3, RattleToy = 4, DrumToy = 5, Cat = 6, Chicken = 7, Duck = 8,
    Orange = 9, Watermelon = 10, Banana = 11, Pillow = 12, Bed = 13, AlarmClock = 14, Panda = 15, Parrot = 16,
    Monkey = 17, Oat = 18, Cactus = 19, Dandelion = 20, Planet = 21, Moon = 22, Sun = 23, Onion = 24, Beetroot = 25,
    Cabbage = 26, Lion = 27, Bear = 28, Zebra = 29, Alligator = 30
};

// Tuning shared by all loose parts, held once per scene so that the parts need no copies of their
// own.
class ShapeMovableSettings : public LessonTemplate::SceneSingleton<ShapeMovableSettings> {
public:
    // These initial values hold only until a visitor writes others through Fields. With a time or
    // speed still at 0, code that divides by it has to guard against zero.
    float _selectZoomPerc = 1, _selectZoomOneWayTime = 0, _handGrabMoveSpeed = 0;
    engine::Ease _moveToPosEase = engine::Ease::Unset;
    engine::AnimationCurve _movePosCurve; // not read by the game; no scene sets it
    float _snapTime = 0, _moveToPlaceSpeed = 0, _rePositionTime = 0;
    engine::AudioClipPtr _selectSound, _disaproveSound, _approveSound;

    // Hands each member to the visitor by reference under a text key, so the visitor can read it
    // or write it. The calls are chained: the result of v("_selectZoomPerc", ...) is itself called
    // with "_selectZoomOneWayTime", so a visitor's operator() must return something callable,
    // normally itself. The key is separate from the C++ name; renaming a member without touching
    // its string keeps the key as it was.
    template <class V>
    void Fields(V& v)
    {
        v("_selectZoomPerc", _selectZoomPerc)("_selectZoomOneWayTime", _selectZoomOneWayTime)(
            "_handGrabMoveSpeed", _handGrabMoveSpeed)("_moveToPosEase", _moveToPosEase)(
            "_snapTime", _snapTime)("_moveToPlaceSpeed", _moveToPlaceSpeed)("_rePositionTime", _rePositionTime)(
            "_selectSound", _selectSound)("_disaproveSound", _disaproveSound)("_approveSound", _approveSound);
    }
    float SelectZoomPerc() const { return _selectZoomPerc; }
    float SelectZoomOneWayTime() const { return _selectZoomOneWayTime; }
    float HandGrabMoveSpeed() const { return _handGrabMoveSpeed; }
    engine::Ease MoveToPosEase() const { return _moveToPosEase; }
    // Gives the default-built curve, because Fields does not list it; the value to tune for this
    // move is _moveToPosEase.
    const engine::AnimationCurve& MovPosCurve() const { return _movePosCurve; }
    float SnapTime() const { return _snapTime; }
    float MoveToPlaceSpeed() const { return _moveToPlaceSpeed; }
    float RePositionTime() const { return _rePositionTime; }
    const engine::AudioClipPtr& SelectSound() const { return _selectSound; }
    const engine::AudioClipPtr& DisaproveSound() const { return _disaproveSound; }
    const engine::AudioClipPtr& ApproveSound() const { return _approveSound; }

protected:
    // Answers the base class's question about a second instance. Layout gives the same answer, so
    // the parts' settings and the places follow one rule.
    LessonTemplate::SecondInstance SecondInstanceRule() const override { return LessonTemplate::SecondInstance::TakeOver; }
};

// Timing of the incomplete picture's move. It rests on StayingSingleton rather than
// SceneSingleton, so its lifetime rule is not that of ShapeMovableSettings.
class ShapeStillSettings : public FlashCardsBase::StayingSingleton<ShapeStillSettings> {
public:
    float _moveToPositionTime = 0;
    engine::AnimationCurve _moveToPosCurve; // not read by the game; no scene sets it
    engine::Ease _moveToPosEase = engine::Ease::Unset;

    template <class V>
    void Fields(V& v)
    {
        v("_moveToPositionTime", _moveToPositionTime)("_moveToPosEase", _moveToPosEase);
    }
    float MoveToPositionTime() const { return _moveToPositionTime; }
    const engine::AnimationCurve& MoveToPosCurve() const { return _moveToPosCurve; }
    engine::Ease MoveToPosEase() const { return _moveToPosEase; }
};

// Timing for every completed picture. _hideDelay here is the common value; a single CompleteShape
// can be given another through ChangeHideDelay.
class CompletShapeSettings : public FlashCardsBase::StayingSingleton<CompletShapeSettings> {
public:
    engine::Ease _zoomEase = engine::Ease::Unset;
    float _zoomPerc = 1, _zoomTime = 0, _hideTime = 0, _hideDelay = 0;

    template <class V>
    void Fields(V& v)
    {
        v("_zoomEase", _zoomEase)("_zoomPerc", _zoomPerc)("_zoomTime", _zoomTime)("_hideTime", _hideTime)("_hideDelay", _hideDelay);
    }
    engine::Ease ZoomeEase() const { return _zoomEase; }
    float ZoomPerc() const { return _zoomPerc; }
    float ZoomTime() const { return _zoomTime; }
    float HideTime() const { return _hideTime; }
    float HideDelay() const { return _hideDelay; }
};

// The scene's places: the picture's, the parts' row, the snappable area and the parents.
class Layout : public LessonTemplate::SceneSingleton<Layout> {
public:
    engine::Ref<engine::RectTransform> _mainRt, _mainInstRt, _hideRtInst;
    std::vector<engine::Ref<engine::RectTransform>> _partsRts, _partInstRts;
    engine::Ref<engine::RectTransform> SnappabelAreaRt, SnapRt, _completeShapeRt;
    engine::Ref<engine::RectTransform> ParentForStillShapes, ParentForMovableShapes, ParentForCompleteShapes;
    // -1 means that no place has been switched off yet. Test for it before indexing: turned into a
    // vector's unsigned index, -1 becomes a huge number far outside the row. It is listed in
    // Fields, so a loaded value can replace it.
    int _lastDisabledPartRtIndex = -1;

    template <class V>
    void Fields(V& v)
    {
        v("_mainRt", _mainRt)("_mainInstRt", _mainInstRt)("_hideRtInst", _hideRtInst)("_partsRts", _partsRts)(
            "_partInstRts", _partInstRts)("SnappabelAreaRt", SnappabelAreaRt)("SnapRt", SnapRt)(
            "_completeShapeRt", _completeShapeRt)("ParentForStillShapes", ParentForStillShapes)(
            "ParentForMovableShapes", ParentForMovableShapes)("ParentForCompleteShapes", ParentForCompleteShapes)(
            "_lastDisabledPartRtIndex", _lastDisabledPartRtIndex);
    }

    engine::Vector2 GetMainPos() const;
    engine::Vector2 GetMainInstPos() const;
    engine::Vector2 GetMainHidePos() const;
    engine::Vector2 GetCompleteShapePos() const;
    // Returns copies. Positions taken before DisableMovablePositionerRt do not follow the row when
    // it closes the gap, so ask again after a place goes out.
    std::vector<engine::Vector2> GetMovablePositions() const;
    // Gives the place itself rather than its position, so a holder can read where it stands now,
    // even after the row has shifted.
    engine::RectTransform* GetMovablePositionerRt(int index) const;
    // The first place of the row that is `rt` goes out, so that the row closes the gap.
    void DisableMovablePositionerRt(engine::RectTransform* rt);
    // The only start point's position, or the world origin when there are none or several.
    engine::Vector2 GetMovableCentralInstPosition() const;

protected:
    LessonTemplate::SecondInstance SecondInstanceRule() const override { return LessonTemplate::SecondInstance::TakeOver; }
};

// An incomplete picture.
class ShapeStill : public engine::Behaviour {
public:
    ShapeType _shapeType = ShapeType::Triangle;
    engine::AudioClipPtr _myTaskOne, _myTaskTwo;

    template <class V>
    void Fields(V& v)
    {
        v("_shapeType", _shapeType)("_myTaskOne", _myTaskOne)("_myTaskTwo", _myTaskTwo);
    }
    ShapeType GetShapeType() const { return _shapeType; }
    const engine::AudioClipPtr& MyTaskOneSound() const { return _myTaskOne; }
    const engine::AudioClipPtr& MyTaskTwoSound() const { return _myTaskTwo; }
    // Changes only the key used for matching; the two task sounds stay as they are and have to
    // suit the new type.
    void SetShapeType(ShapeType st) { _shapeType = st; }

    // Moves into `position`; the game hears when it has arrived.
    void SetOnPlace(engine::Vector2 position);
    void Hide(engine::Vector2 position);
};

// The look of a part: its pick-up pulse and its refusal.
class ShapeMovableVisual : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> _myAnimator;
    // The size that a scale change has to return to. It is not in Fields, so it is 1, 1, 1 until
    // code sets it.
    engine::Vector3 _normalScale{1, 1, 1};
    // Callbacks waiting for the end of the refusal clip. Each function keeps its captures for as
    // long as it stays in the list, so a captured raw pointer must remain valid until then, and an
    // entry left in after its run would run again at the next refusal.
    std::vector<std::function<void()>> OnIncorrectAnimFinished;

    template <class V>
    void Fields(V& v)
    {
        v("_myAnimator", _myAnimator);
    }
    void ShowSelect();
    // Plays the refusal; `callback` runs when its clip ends.
    void ShowIncorrect(std::function<void()> callback);
    // The end-of-clip entry point that the callbacks given to ShowIncorrect depend on: if it is
    // not reached, they do not run.
    void IncorrectAnimFinished();

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Sequence _selectShowSequence;
};

// A loose part: dragged into the snappable area it snaps when it is the picture's, held or not.
class ShapeMovable : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    ShapeType _shapeType = ShapeType::Triangle;
    // Of the five flags here, only Interactable is in Fields and can come from the scene. The
    // others describe the current play, and a new part starts not held, not snapped, selectable
    // and with automatic snapping unlocked.
    bool _isBeingHold = false;
    bool _lockAutoSnap = false;
    // The part's own place in the row, kept as a transform and not as a point because the row
    // moves when another place goes out. It is not a scene value, so code must assign it before
    // the part can be sent home.
    engine::Ref<engine::RectTransform> MyPositinerRt;
    bool Interactable = true;
    bool _selectionAllowed = true;
    bool _snapped = false;

    template <class V>
    void Fields(V& v)
    {
        v("_shapeType", _shapeType)("Interactable", Interactable);
    }
    ShapeType GetShapeType() const { return _shapeType; }
    bool IsBeingHold() const { return _isBeingHold; }
    void SetShapeType(ShapeType st) { _shapeType = st; }

    void OnPointerDown();
    void OnPointerRelease();
    // Both event overrides drop the event data and forward to the versions without arguments. A
    // press or release is therefore handled alike whichever pointer caused it, and code can call
    // the same path without building an event.
    void OnPointerDown(engine::PointerEventData&) override { OnPointerDown(); }
    void OnPointerUp(engine::PointerEventData&) override { OnPointerRelease(); }
    void CheckAutoSnap();
    void SnapAsCorrect();
    // With no argument the callback is an empty std::function. Calling an empty one throws
    // std::bad_function_call, so it must be tested before use.
    void MoveToMyPosition(std::function<void()> finishCallback = {});
    void Reposition();

protected:
    void Start() override;
    void Update() override;

private:
    // _myMover and _myVisual are missing from Fields, so no scene value fills them; they have to
    // be fetched before the first drag, pulse or refusal uses them.
    void FetchParts();
    engine::Ref<LessonTemplate::ShapeMover> _myMover;
    engine::Ref<ShapeMovableVisual> _myVisual;
};

// A completed picture: it pulses, speaks its word and flies away.
class CompleteShape : public engine::Behaviour {
public:
    ShapeType _shape = ShapeType::Triangle;
    engine::AudioClipPtr _mySound;
    // The picture's own delay and the mark that it was asked for. The number alone cannot tell a
    // requested delay of 0 from the initial 0: after a request for 0 the flag is true, while with
    // no request it is false and the common delay in CompletShapeSettings is the one left to use.
    float _hideDelay = 0;
    bool _hideDelayChanged = false;

    template <class V>
    void Fields(V& v)
    {
        v("_shape", _shape)("_mySound", _mySound);
    }
    ShapeType GetShapeType() const { return _shape; }
    const engine::AudioClipPtr& MySound() const { return _mySound; }
    void SetShapeType(ShapeType st) { _shape = st; }
    void ShowAndDisappear();
    void PlayMySound();
    void ChangeHideDelay(float anotherDelay);

protected:
    void Start() override;
};

// The outline of the missing part.
class ShapeSlot : public engine::Behaviour {
public:
    // Appearing has a time and a delay, while disappearing has only a time, so any wait before
    // Disappear is up to the caller.
    float _appearTime = 0, _appearDelay = 0, _disppearTime = 0;
    engine::Ref<engine::Image> _myImage;

    template <class V>
    void Fields(V& v)
    {
        v("_appearTime", _appearTime)("_appearDelay", _appearDelay)("_disppearTime", _disppearTime)("_myImage", _myImage);
    }
    void Appear();
    void Disappear();

protected:
    void Start() override;
};

// Holds the closing sounds, their delays and the pivots for the two buttons.
class GameEnd : public FlashCardsBase::StayingSingleton<GameEnd> {
public:
    engine::AudioClipPtr _gameEndSound, _fanfar;
    float _soundDelay = 0, _gameEndDelay = 0;
    engine::Ref<engine::RectTransform> _leftButtonPivot, _rightButtonPivot;
    float _buttonShowTIme = 0;

    template <class V>
    void Fields(V& v)
    {
        v("_gameEndSound", _gameEndSound)("_fanfar", _fanfar)("_soundDelay", _soundDelay)("_gameEndDelay", _gameEndDelay)(
            "_leftButtonPivot", _leftButtonPivot)("_rightButtonPivot", _rightButtonPivot)("_buttonShowTIme", _buttonShowTIme);
    }
    // The closing voice after its delay, then the finish; once.
    void FinishTheGame();
    void ShowButtons();

protected:

private:
    // The latch behind "once": a further call to FinishTheGame must find it set, or the closing
    // voice and the finish would run twice. It is private and outside Fields, so neither the scene
    // nor another class can preset it.
    bool _finishing = false;
};

// The game: one incomplete picture after another, each completed by its part from the row.
class ShapesGame : public FlashCardsBase::RepeatPressGame<FlashCardsBase::StayingSingleton<ShapesGame>>, public LessonTemplate::IHintGetter {
public:
    engine::Ref<engine::CanvasGroup> _gameFieldCg;
    // The three lists describe the same shapes in three forms. What joins them is each entry's
    // ShapeType, so a picture can be completed only if a part of its type exists too.
    std::vector<engine::Ref<ShapeStill>> _shapeStillPrefs;
    std::vector<engine::Ref<ShapeMovable>> _shapeMovablePrefs;
    std::vector<engine::Ref<CompleteShape>> _completShapePrefs;
    engine::Ref<engine::Canvas> _canvasForElements;
    engine::Ref<ShapeSlot> _shapeSlot;
    float _waitBeforeNextTime = 0;
    float _lastAnswerHideDelay = 0;
    engine::AudioClipPtr _gameStartSound, _defaultTaskSound;
    // The parts now in play, as opposed to _shapeMovablePrefs, which holds what they are made
    // from. An entry for a part that has gone must not be used as if the part were still there.
    std::vector<engine::Ref<ShapeMovable>> _activeShapeMovables;
    bool _dontShowRepetitionAfterMegaphone = true;
    engine::Ref<ShapeStill> _currentShapeStill;
    bool _fullTaskPlayed = false;
    // -1 stands before the first task, so one increment gives 0, the first valid index. Nothing
    // may index with it before that step.
    int _taskIndex = -1;
    bool RepetitionButtonLocked = false;
    bool TaskSoundPlayed = false;

    // Lists what the scene supplies. The current picture, the active parts, the task index and the
    // played and locked flags are left out, because they belong to a running game and must start
    // from their initializers.
    template <class V>
    void Fields(V& v)
    {
        v("_gameFieldCg", _gameFieldCg)("_shapeStillPrefs", _shapeStillPrefs)("_shapeMovablePrefs", _shapeMovablePrefs)(
            "_completShapePrefs", _completShapePrefs)("_canvasForElements", _canvasForElements)("_shapeSlot", _shapeSlot)(
            "_waitBeforeNextTime", _waitBeforeNextTime)("_lastAnswerHideDelay", _lastAnswerHideDelay)(
            "_gameStartSound", _gameStartSound)("_defaultTaskSound", _defaultTaskSound)(
            "_dontShowRepetitionAfterMegaphone", _dontShowRepetitionAfterMegaphone);
    }

    void StartGame();
    void MainShapeJustReached();
    engine::Routine PlayFullTaskSoundCotask();
    // The part is passed by value because a routine can go on after the call that started it has
    // returned; a reference to the caller's local would dangle after the first wait. The same
    // holds for the arguments of PrepareForNextTaskCrtn.
    engine::Routine CorrectAnswerPutOnPositionCrtn(engine::Ref<ShapeMovable> sm);
    // `lastPlace` is the snapped part's place, taken before the part went.
    engine::Routine PrepareForNextTaskCrtn(float delayOfChangingShape, engine::Ref<ShapeMovable> lastSm,
                                           engine::Ref<engine::RectTransform> lastPlace);
    // The plain call for a part that has snapped; the steps that take time are in the routine of
    // nearly the same name.
    void CorrectAnswerPutOnPosition(ShapeMovable* sm);
    void OnRepetitionClickHandler();
    void PlayTaskSoundsOnRepetition();
    // False, with nothing written, when no part of the row fits the picture in play.
    bool GetHintStartEndPositions(engine::Vector2& startPos, engine::Vector2& endPos) const;
    // The IHintGetter form of the hint. Besides the two points it hands back an object through a
    // reference to a pointer, so the caller's own pointer is what gets written. Check the result
    // before using any of the three.
    bool GetHintPositions(engine::Vector2& startPos, engine::Vector2& endPos, engine::SceneObject*& objectOnHint) override;
    // Takes a world point, so a position local to a canvas parent has to be converted first. This
    // test covers only where the part is; CheckMatch covers which part it is, and a snap needs
    // both: a Circle inside the area of a Square picture is near but does not match.
    bool CheckClosenessToSnapArea(engine::Vector3 worldPoint) const;
    bool CheckMatch(ShapeType st) const;
    engine::Vector2 GetSnapPos() const;
    // One switch for the child's input. Each path that turns it off needs a path that turns it on
    // again, or the field stays dead.
    void SetUserInputAllowed(bool isTrue);
    bool AnyPartHeld() const;

protected:
    void Start() override;
    // Routes the base class's protected button hook to the public handler, so a press through the
    // base and a direct call take the same path.
    void RepetitionButtonHandler() override { OnRepetitionClickHandler(); }

private:
    // Makes the next incomplete picture from the front of the list and sends it to its place.
    void BringNextShapeStill();
    // A fault in the scene's lists: written to the log and the game ends, so the child is not
    // left with a field that takes nothing.
    void EndOnFault(const std::string& why);
    // Empty until a full-task routine has been started and its handle stored, so test it before
    // use. A stored handle shows only that the routine was started, not that it is still running.
    std::optional<engine::RoutineHandle> _fullTaskCrtn;
};

} // namespace GameContents::QuillonCompany_flash_cards_0b1a6174
