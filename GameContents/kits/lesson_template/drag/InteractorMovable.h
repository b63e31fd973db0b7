#pragma once
#include "GameContents/kits/lesson_template/drag/Checkables.h"
#include "GameContents/kits/lesson_template/drag/InteractableMovableSettings.h"
#include "GameContents/kits/lesson_template/drag/ShapeMover.h"
#include "GameContents/kits/lesson_template/drag/SnapMatchChecker.h"

#include "engine/anim/Animator.h"
#include "engine/core/Event.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/RectTransform.h"

#include <functional>
#include <memory>
#include <span>

namespace GameContents::LessonTemplate {

// When a piece is tested against its targets without waiting for the release.
enum class SnapCheck {
    WhileHeld,  // every frame while held, until it snaps
    Never,      // only on release
    EveryFrame, // every frame until it snaps, held or not
    // Every frame while held, on any target: a refused one is a wrong drop at once, and a piece
    // that snapped once, right or wrong, is never tested again.
    WhileHeldAnyTarget,
};

// What a release does.
enum class ReleaseRule {
    RefusedOnlyWrong, // a refused target is a wrong drop; an accepted one snaps unless it did already
    JudgeDecides,     // any target: a snap with the judge's answer
    SkipDoneTargets,  // stop once snapped; a filled target sends the piece home; else as JudgeDecides
    // A refused target is a wrong drop; an accepted one was snapped while held, and one let go
    // in the very frame the piece reached it, before the test saw it, sends the piece home
    // rather than leaving it unsnapped and never selectable again.
    WrongOnly,
    // Home unless the piece snapped onto an accepted target.
    HomeUnlessRight,
};

// The events at the end of a return home.
enum class ReturnEnd {
    Deselect,        // OnDeselect, selection allowed, OnMovedToPosition
    DeselectInitial, // ... and then OnMovedToInitialPosition
    InitialFirst,    // OnMovedToInitialPosition first (also at the end of a fixed-time move home)
    InitialInstead,  // OnDeselect, selection allowed, OnMovedToInitialPosition
};

// A draggable piece: it follows the pointer, snaps onto a target the lesson accepts, plays its
// wrong-drop clip on one the lesson refuses and returns home otherwise. The copies' differences
// are the rule fields below.
class InteractorMovable : public engine::Behaviour,
                          public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler {
public:
    using Callback = std::function<void()>;

    bool _interactable = true;
    std::shared_ptr<InteractableMovableSettings> Se;
    engine::Ref<engine::RectTransform> MyBasePosRt;
    SnapCheck _snapCheck = SnapCheck::WhileHeld;
    ReleaseRule _releaseRule = ReleaseRule::RefusedOnlyWrong;
    ReturnEnd _returnEnd = ReturnEnd::Deselect;
    bool _releaseNeedsInteractable = false;
    bool _holdOnlyWhenDragStarts = false;
    // The card-flip copy: the every-frame test is locked from a release or a snap until the
    // piece is home again, so a piece on its way home passes over matching targets; and a piece
    // that test snaps under the finger stays held until the finger lifts.
    bool _locksAutoMatchTest = false;
    bool IsMovingToOrigin = false;
    // A right target leaves the piece where it was released, for its owner to animate; no
    // OnEndSnap follows.
    bool HasNoAutoSnap = false;
    // The spelling copy: a right snap moves onto the target object's own world position rather
    // than its snap position.
    bool _snapToTargetObject = false;
    // A pick-up also forbids the hint manager to show a due hint.
    bool _selectForbidsHints = false;

    engine::Event<> OnSelect, OnDeselect, OnBeginMoveToPosition, OnMovedToPosition, OnMovedToInitialPosition,
        OnBeginMoveToInitialPosition;
    engine::Event<ICheckableAgainst*, bool> OnBeginSnap, OnEndSnap;
    // The same events carrying the piece first, for copies whose games tell pieces apart by
    // them; raised right after their plain twins.
    struct CarriedEvents {
        engine::Event<InteractorMovable*> OnSelect, OnDeselect, OnBeginMoveToPosition, OnMovedToPosition,
            OnMovedToInitialPosition, OnBeginMoveToInitialPosition;
        engine::Event<InteractorMovable*, ICheckableAgainst*, bool> OnBeginSnap, OnEndSnap;
    } Carried;

    template <class V>
    void Fields(V& v)
    {
        v("_interactable", _interactable)("Se", Se)("MyBasePosRt", MyBasePosRt)("_snapCheck", _snapCheck)(
            "_releaseRule", _releaseRule)("_returnEnd", _returnEnd)("_releaseNeedsInteractable",
                                                                   _releaseNeedsInteractable)(
            "_holdOnlyWhenDragStarts", _holdOnlyWhenDragStarts)("_locksAutoMatchTest", _locksAutoMatchTest)(
            "_snapToTargetObject", _snapToTargetObject)("_selectForbidsHints", _selectForbidsHints);
    }

    void Initialize(ICheckable* c, ISnapMatchComparer* snapMatchChecker, std::shared_ptr<InteractableMovableSettings> se);
    void SetMySettings(std::shared_ptr<InteractableMovableSettings> se) { Se = std::move(se); }
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool isTrue) { _interactable = isTrue; }
    bool IsBeingHold() const { return _isBeingHold; }
    bool SelectionAllowed() const { return _allowSelection; }
    bool Snapped() const { return _snapped; }
    bool AutoMatchTestLocked() const { return _locksAutoMatchTest && _lockAutoMatchTest; }

    void OnPointerDown();
    void OnPointerRelease();
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData&) override;

    void Select();
    void Deselect();
    void Snap(bool isCorrect, ICheckableAgainst* c);
    void MoveOnMyPosition();
    void MoveOnMyInitialPosition(Callback callback = {});
    void PlayCorrectAnim();
    void PlayIncorrectAnim();
    void PlayCorrectAnimFinished();
    void IncorrectAnimFinished();
    void CheckSetAnimatorController();

protected:
    void Awake() override;
    void Update() override;

private:
    // Raises a plain event and its twin that carries the piece.
    void RaiseBoth(engine::Event<>& plain, engine::Event<InteractorMovable*>& carried);
    void RaiseBoth(engine::Event<ICheckableAgainst*, bool>& plain,
                   engine::Event<InteractorMovable*, ICheckableAgainst*, bool>& carried, ICheckableAgainst* target,
                   bool isCorrect);
    void FindParts();
    void TrySnapWithoutRelease();
    engine::Vector2 HomePosition() const;
    const InteractableMovableSettings& Settings() const;

    engine::Ref<ShapeMover> _myMover;
    engine::Ref<SnapMatchChecker> _myChecker;
    engine::Ref<engine::Animator> _myAnimator;
    bool _isBeingHold = false;
    bool _allowSelection = true;
    bool _snapped = false;
    bool _snappedRight = false;
    bool _lockAutoMatchTest = false;
};

std::span<const engine::EnumName> EnumNames(SnapCheck);
std::span<const engine::EnumName> EnumNames(ReleaseRule);
std::span<const engine::EnumName> EnumNames(ReturnEnd);

} // namespace GameContents::LessonTemplate
