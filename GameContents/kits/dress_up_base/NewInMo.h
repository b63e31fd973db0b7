/*
 * Declares the parts of a draggable item, split so that each can be swapped: a checker judges the
 * place, a mover follows the pointer, and NewInMo decides when to use them. NewInMo talks to both
 * through their base classes and holds the state of the drag. Other code follows the item's
 * progress through its events.
 */
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsCallbacks.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/RectTransform.h"

namespace GameContents::DressUpBase {

// Says whether a dragged item is on a place and whether that place is right.
class CheckerBase : public engine::Behaviour {
public:
    // The base answer is "on no place", so an item with a plain CheckerBase goes home on release.
    virtual void CheckSnap(bool& isOnPosition, bool& isCorrect, engine::Vector2& snapPos);
};

// On a place while it touches its one collider; right there only when told so.
class CheckerToCollider : public CheckerBase, public engine::ITriggerHandler2D {
public:
    engine::Ref<engine::Collider2D> _checkAgianstCol;
    bool _alwaysIsCorrect = false;
    // Live contact state, left out of Fields: entering the collider raises it only with
    // _alwaysIsCorrect, leaving clears it.
    bool _isMatching = false;
    bool _isOnPosition = false;

    template <class V>
    void Fields(V& v)
    {
        v("_checkAgianstCol", _checkAgianstCol)("_alwaysIsCorrect", _alwaysIsCorrect);
    }

    void CheckSnap(bool& isOnPosition, bool& isCorrect, engine::Vector2& snapPos) override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;
};

// What NewInMo needs of a mover; the base SetAllowMovement does nothing, so a mover that is to be
// locked and unlocked must override it.
class ShapeMoverBase : public engine::Behaviour {
public:
    bool _useOffset = false;
    bool _movementAllowed = false;
    virtual void SetAllowMovement(bool) {}
};

// Follows the pointer's drags across the interface while it may move.
class ShapeMoverUI : public ShapeMoverBase,
                     public engine::IPointerDownHandler,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
public:
    // Item position minus pointer position, taken anew at each press and added to drags only with
    // _useOffset.
    engine::Vector2 _offset;

    template <class V>
    void Fields(V& v)
    {
        v("_useOffset", _useOffset);
    }

    bool MovementAllowed() const { return _movementAllowed; }
    void SetAllowMovement(bool isTrue) override { _movementAllowed = isTrue; }
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData&) override {}
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData&) override {}
};

// A drag-and-snap item: released on a place it snaps there (right) or tilts and goes home
// (wrong); released elsewhere it goes home.
class NewInMo : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    // Found on the item's own object in Awake; may be null, and the item then raises its events
    // without being moved by drags.
    engine::Ref<ShapeMoverBase> _myMover;
    engine::Ref<CheckerBase> _checkBase;
    // Snaps the item as soon as the checker says it is right, without waiting for the release;
    // cleared by that snap.
    bool _doConstantCheckWhileMoving = false;
    bool _interactable = true;
    engine::Ref<engine::RectTransform> MyBasePosRt;
    bool _isBeingHold = false;
    // False from the release until the item is home again, so it cannot be picked up in
    // mid-flight.
    bool _allowSelection = true;
    // Set by a right snap; from then on presses and releases are ignored.
    bool _snappedCorrect = false;

    engine::Event<> OnSelect, OnDeselect, OnMovedToInitialPosition, OnBeginMoveToInitialPosition;
    // The argument tells whether the snap is right. After OnEndSnap(false) the trip home begins,
    // so OnBeginMoveToInitialPosition follows it.
    engine::Event<bool> OnBeginSnap, OnEndSnap;

    template <class V>
    void Fields(V& v)
    {
        v("_checkBase", _checkBase)("_doConstantCheckWhileMoving", _doConstantCheckWhileMoving)(
            "_interactable", _interactable)("MyBasePosRt", MyBasePosRt)("_allowSelection", _allowSelection);
    }

    bool Interactable() const { return _interactable; }
    bool IsBeingHold() const { return _isBeingHold; }
    void Initialize() {}
    void SetInteractable(bool isTrue) { _interactable = isTrue; }
    void Snap(bool isCorrect, engine::Vector2 snapPos);
    void MoveOnMyPosition();
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void Update() override;
};

} // namespace GameContents::DressUpBase
