/*
 * Settles a dragged item against a slot through two pointer events. Entering decides acceptance,
 * so a matching item docks while the finger still holds it and needs no release. Dropping only
 * deals with a mismatch: it flags the item and does not move it.
 */
#include "GameContents/size_sort_kit/SizeSlot.h"

#include "GameContents/size_sort_kit/SizeDrag.h"
#include "GameContents/size_sort_kit/SizeSortController.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/PointerEventData.h"

namespace GameContents::SizeSortKit {

namespace {
SizeDrag* Dragged(engine::PointerEventData& eventData)
{
    auto* dragged = eventData.pointerDrag.Get();
    return dragged ? dragged->GetComponent<SizeDrag>() : nullptr;
}
} // namespace

engine::Vector3 SizeSlot::GetPosition() const { return GetTransform()->Position(); }

void SizeSlot::OnDrop(engine::PointerEventData& eventData)
{
    auto* item = Dragged(eventData);
    // A matching id needs nothing here, since acceptance belongs to OnPointerEnter.
    if (!item || item->id == id) return;
    if (audioWrong) audioWrong->Play();
    item->isWrong = true;
}

void SizeSlot::OnPointerEnter(engine::PointerEventData& eventData)
{
    auto* item = Dragged(eventData);
    // Acceptance clears interactable below, so a second entry by the same item stops here and
    // cannot call Complete() twice.
    if (!item || !item->interactable || item->id != id) return;
    if (audioSuccess) audioSuccess->Play();
    auto* t = item->GetTransform();
    // With the slot as parent, local zero is the slot's own origin, where the tween below ends.
    t->SetParent(GetTransform(), true);
    item->interactable = false;
    item->isTouched = true;
    auto* controller = gameController.Get();
    if (controller) controller->Complete();
    if (hintController) hintController->StopHint();
    if (controller) controller->StartRoutine(controller->InitHint());
    if (row && row->idleOnAccept) {
        if (auto* skeleton = item->rigVisual.Get()) {
            skeleton->SetStartingAnimation("idle");
            skeleton->SetStartingLoop(true);
            skeleton->SetFreeze(false);
            skeleton->Initialize(true);
        }
    }
    engine::DOLocalMove(t, engine::Vector3(0, 0, 0), 0.5f);
    item->SetEnabled(false);
}

} // namespace GameContents::SizeSortKit
