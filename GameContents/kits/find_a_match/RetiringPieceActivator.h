#pragma once
#include "GameContents/kits/toolkit/pairs/DragPieceActivator.h"

#include "engine/core/Transform.h"

namespace GameContents::FindAMatch {

// A piece whose right drop ends its stage for good: with the hints held, its dragger retires and
// the piece goes under the dragger's target (Seat places it among the target's children), the
// next pair is forced, Settle starts the piece's tweens, and the activator goes.
class RetiringPieceActivator : public Toolkit::DragPieceActivator {
public:
    void Activate() override;

protected:
    // Takes the piece's own image as its target graphic where the scene names none.
    void Awake() override;
    virtual void Seat(engine::Transform* piece) = 0;
    virtual void Settle(engine::Transform* piece) = 0;
};

} // namespace GameContents::FindAMatch
