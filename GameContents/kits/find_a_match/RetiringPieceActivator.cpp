/*
 * Ends a stage from the dropped piece itself, which moves under its target and then loses its
 * activator. The hints are held from the first step until Settle has returned, so they stay paused
 * while the next pair is forced.
 */
#include "GameContents/kits/find_a_match/RetiringPieceActivator.h"

#include "GameContents/kits/toolkit/core/ModuleContext.h"

#include "engine/core/SceneObject.h"

namespace GameContents::FindAMatch {

void RetiringPieceActivator::Awake()
{
    if (!targetGraphic) targetGraphic = GetSceneObject()->GetComponent<engine::Image>();
}

void RetiringPieceActivator::Activate()
{
    Toolkit::ModuleContext& context = Context();
    context.hints.Wait(true);
    engine::Transform* self = GetTransform();
    // The drag component and its drop handler copy go with the drop.
    auto* own = Dragger();
    // Without a target the piece keeps its parent and Seat is skipped, but the next pair is still
    // forced.
    engine::Transform* target = own ? own->Retire() : nullptr;
    if (target) {
        self->SetParent(target, true);
        Seat(self);
    }
    context.pairs.ForceNextPair.Raise();
    Settle(self);
    context.hints.Wait(false);
    // Destroys this component, not the piece, and comes last because nothing may use the activator
    // afterwards.
    engine::Object::Destroy(this);
}

} // namespace GameContents::FindAMatch
