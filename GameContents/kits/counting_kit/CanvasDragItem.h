#pragma once
#include "GameContents/kits/counting_kit/DragItemState.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystemHandlers.h"

namespace GameContents::CountingKit {

// An answer piece the finger carries over a canvas onto the slots. While carried it lets the
// raycasts through, so that the slot under the finger sees the pointer; let go, it blocks them
// again. A piece that does not take the finger now is neither carried nor moved by a drag. What
// a piece does when pressed, at the start of a carry and when let go is its own.
class CanvasDragItem : public engine::Behaviour,
                       public DragItemState,
                       public engine::IPointerDownHandler,
                       public engine::IPointerUpHandler,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IEndDragHandler {
public:
    using DragItemState::DragItemState;

    // How long a piece rests after a refused drop.
    static constexpr float kWrongLock = 1.5f;

    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Vector2 startPos; // home, in the parent's space
    engine::Vector3 dragOffSet; // from the pointer to the piece at the press, and the piece's depth then

    engine::Vector2 StartPosition() const { return startPos; }

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

protected:
    // A carry starts while the piece takes the finger, before the raycasts go through.
    virtual void CarryBegins() {}
    // A move of the finger while the piece takes it; by default it follows the grasp.
    virtual void Carry(engine::PointerEventData& eventData) { FollowGrasp(eventData); }
    // Let go, with the raycasts blocked again.
    virtual void Dropped() = 0;

    // Remembers where the piece was grasped, relative to the pointer.
    void Grasp(const engine::PointerEventData& eventData);
    // Puts the piece under the pointer where it was grasped, at the depth it had then.
    void FollowGrasp(const engine::PointerEventData& eventData);
    // Turns 20° and back in a quarter second each.
    engine::Sequence Wiggle();
    // The wiggle, then a 1 s flight home that overshoots; the caller adds its own ending.
    engine::Sequence WiggleHome();
    // Switched on and taking the finger again after `seconds`.
    engine::Routine UnlockAfter(float seconds);

private:
    void LetRaycastsThrough(bool through);
};

} // namespace GameContents::CountingKit
