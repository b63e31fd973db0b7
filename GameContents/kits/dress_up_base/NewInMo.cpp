/*
 * Runs one drag-and-snap cycle: a press unlocks the mover, drags move the transform, and the
 * release asks the checker whether to snap or go home. Trigger callbacks keep the collider
 * checker's two flags current, so a check just reads them. A wrong snap and a miss both end in
 * MoveOnMyPosition, whose tween reopens selection when it completes. A right snap sets
 * _snappedCorrect, after which both pointer handlers return at once.
 */
#include "GameContents/kits/dress_up_base/NewInMo.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/PointerEventData.h"

namespace GameContents::DressUpBase {

void CheckerBase::CheckSnap(bool& isOnPosition, bool& isCorrect, engine::Vector2& snapPos)
{
    isOnPosition = false;
    isCorrect = false;
    snapPos = {0, 0};
}

void CheckerToCollider::CheckSnap(bool& isOnPosition, bool& isCorrect, engine::Vector2& snapPos)
{
    isOnPosition = _isOnPosition;
    isCorrect = _isMatching;
    snapPos = {0, 0};
}

void CheckerToCollider::OnTriggerEnter2D(engine::Collider2D* other)
{
    // Contacts with other colliders are ignored, so brushing a neighbouring place changes neither
    // flag.
    if (!other || other != _checkAgianstCol.Get()) return;
    _isOnPosition = true;
    if (_alwaysIsCorrect) _isMatching = true;
}

void CheckerToCollider::OnTriggerExit2D(engine::Collider2D* other)
{
    if (!other || other != _checkAgianstCol.Get()) return;
    _isOnPosition = false;
    _isMatching = false;
}

void ShapeMoverUI::OnPointerDown(engine::PointerEventData& eventData)
{
    const auto p = GetTransform()->Position();
    // The gap between item and pointer at the press keeps the item from jumping: item at (100,
    // 50), press at (90, 45) gives (10, 5), and a drag to (200, 100) puts the item at (210, 105).
    _offset = engine::Vector2{p.x, p.y} - eventData.position;
}

void ShapeMoverUI::OnDrag(engine::PointerEventData& eventData)
{
    if (!_movementAllowed) return;
    auto at = eventData.position;
    if (_useOffset) at = at + _offset;
    GetTransform()->SetPosition({at.x, at.y, 0});
}

void NewInMo::Awake() { _myMover = GetComponent<ShapeMoverBase>(); }

void NewInMo::Update()
{
    if (!_doConstantCheckWhileMoving || !_checkBase) return;
    bool on = false, correct = false;
    engine::Vector2 at;
    _checkBase->CheckSnap(on, correct, at);
    if (!correct) return;
    // Both flags drop before the snap, so the next frame does not start it again.
    _allowSelection = false;
    _doConstantCheckWhileMoving = false;
    Snap(true, at);
}

void NewInMo::OnPointerDown(engine::PointerEventData&)
{
    if (_snappedCorrect) return;
    _isBeingHold = true;
    if (!_interactable || !_allowSelection) return;
    if (auto* mover = _myMover.Get()) mover->SetAllowMovement(true);
    OnSelect.Raise();
}

void NewInMo::OnPointerUp(engine::PointerEventData&)
{
    if (_snappedCorrect || !_interactable || !_allowSelection) return;
    OnDeselect.Raise();
    _isBeingHold = false;
    if (auto* mover = _myMover.Get()) mover->SetAllowMovement(false);
    // Selection stays closed until the item is home: a wrong snap tilts for 0.6 s and travels for
    // 0.5 s, 1.1 s in all. With no checker, `on` stays false and the item goes home.
    _allowSelection = false;
    bool on = false, correct = false;
    engine::Vector2 at;
    if (_checkBase) _checkBase->CheckSnap(on, correct, at);
    if (on)
        Snap(correct, at);
    else
        MoveOnMyPosition();
}

void NewInMo::Snap(bool isCorrect, engine::Vector2 snapPos)
{
    OnBeginSnap.Raise(isCorrect);
    // The tween can outlast the item, so its callbacks test this reference first.
    engine::Ref<NewInMo> self = this;
    if (isCorrect) {
        _snappedCorrect = true;
        engine::DOMove(GetTransform(), {snapPos.x, snapPos.y, 0}, 0.2f).OnComplete([self] {
            if (self) self->OnEndSnap.Raise(true);
        });
        return;
    }
    auto* t = GetTransform();
    auto sequence = engine::Tweens::Sequence();
    sequence.Append(engine::DORotate(t, {0, 0, 20}, 0.2f));
    sequence.Append(engine::DORotate(t, {0, 0, -10}, 0.2f));
    sequence.Append(engine::DORotate(t, {0, 0, 0}, 0.2f));
    sequence.OnComplete([self] {
        if (!self) return;
        self->OnEndSnap.Raise(false);
        self->MoveOnMyPosition();
    });
}

void NewInMo::MoveOnMyPosition()
{
    OnBeginMoveToInitialPosition.Raise();
    _allowSelection = false;
    engine::Ref<NewInMo> self = this;
    // With no base position the target is where the item already stands; the tween still runs,
    // because its completion reopens selection.
    const auto home = MyBasePosRt ? MyBasePosRt->Position() : GetTransform()->Position();
    engine::DOMove(GetTransform(), home, 0.5f).SetEase(engine::Ease::OutBack).OnComplete([self] {
        if (!self) return;
        self->_allowSelection = true;
        self->OnMovedToInitialPosition.Raise();
    });
}

} // namespace GameContents::DressUpBase
