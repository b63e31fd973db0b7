/*
 * Drags a canvas item with the pointer through three drag events. Beginning and moving are ignored
 * while the item isn't interactable; ending is not. The carrying and dropping themselves go to
 * CarryBegins, Carry and Dropped, and the tweens and timed unlock serve what follows a drop.
 */
#include "GameContents/kits/counting_kit/CanvasDragItem.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/PointerEventData.h"

namespace GameContents::CountingKit {

void CanvasDragItem::LetRaycastsThrough(bool through)
{
    // With blocking off, the pointer's raycasts reach what lies under the carried item.
    if (auto* group = canvasGroup.Get()) group->SetBlocksRaycasts(!through);
}

void CanvasDragItem::OnBeginDrag(engine::PointerEventData&)
{
    if (!interactable) return;
    CarryBegins();
    LetRaycastsThrough(true);
}

void CanvasDragItem::OnDrag(engine::PointerEventData& eventData)
{
    if (!interactable) return;
    Carry(eventData);
}

void CanvasDragItem::OnEndDrag(engine::PointerEventData&)
{
    // Unguarded, so an item locked in mid-drag still blocks raycasts again; Dropped can therefore
    // run with interactable false.
    LetRaycastsThrough(false);
    Dropped();
}

void CanvasDragItem::Grasp(const engine::PointerEventData& eventData)
{
    const engine::Vector3 at = GetTransform()->Position();
    // x and y are offsets from the pointer, but z is the item's own depth: item x 100, pointer 90
    // stores 10, and pointer 200 later gives 210.
    dragOffSet = engine::Vector3(at.x - eventData.position.x, at.y - eventData.position.y, at.z);
}

void CanvasDragItem::FollowGrasp(const engine::PointerEventData& eventData)
{
    GetTransform()->SetPosition(engine::Vector3(eventData.position.x + dragOffSet.x,
                                                eventData.position.y + dragOffSet.y, dragOffSet.z));
}

engine::Sequence CanvasDragItem::Wiggle()
{
    auto* t = GetTransform();
    engine::Sequence wiggle = engine::Sequence::Create();
    wiggle.Append(engine::DOLocalRotate(t, engine::Vector3(0, 0, 20), 0.25f))
        .Append(engine::DOLocalRotate(t, engine::Vector3(0, 0, 0), 0.25f));
    return wiggle;
}

engine::Sequence CanvasDragItem::WiggleHome()
{
    engine::Sequence wiggle = Wiggle();
    // Starts after the half-second wiggle, in local space, and overshoots before settling.
    wiggle.Append(engine::DOLocalMove(GetTransform(), engine::Vector3(startPos.x, startPos.y, 0), 1.0f)
                      .SetEase(engine::Ease::OutBack));
    return wiggle;
}

engine::Routine CanvasDragItem::UnlockAfter(float seconds)
{
    co_await engine::WaitForSeconds{seconds};
    SetEnabled(true);
    interactable = true;
}

} // namespace GameContents::CountingKit
