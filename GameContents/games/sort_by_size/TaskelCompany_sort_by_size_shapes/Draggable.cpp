/*
 * Carries a shape from press to placement: a press stores the pointer offset, each drag event
 * moves the shape and measures its overlap with the slots of its id, and enough overlap hands it
 * to Slot::Great. A release that placed nothing sends the shape home, with a shake if it covered a
 * slot of another id. The flag isMove ties the handlers together: it is raised on placement and
 * for the way home, and cleared only when the way home ends.
 */
#include "GameContents/games/sort_by_size/TaskelCompany_sort_by_size_shapes/Draggable.h"

#include "GameContents/games/sort_by_size/TaskelCompany_sort_by_size_shapes/GameController.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace GameContents::TaskelCompany_sort_by_size_shapes {

engine::Vector3 Slot::GetPosition() const { return GetTransform()->Position(); }

void Slot::Wrong()
{
    if (audioWrong) audioWrong->Play();
}

void Slot::Great(Draggable& draggable)
{
    if (audioSuccess) audioSuccess->Play();
    auto* t = draggable.GetTransform();
    // Once the slot is the parent, the local target (0, 0, 0) below is the slot's own origin.
    t->SetParent(GetTransform(), true);
    draggable.isTouched = true;
    draggable.interactable = false;
    engine::Ref<Draggable> shape(&draggable);
    engine::DOLocalMove(t, engine::Vector3(0, 0, 0), 0.5f).OnComplete([shape] {
        if (shape) shape->SetEnabled(false);
    });
    if (hintController) hintController->StopHint();
    if (auto* controller = gameController.Get()) {
        // The hint's wait runs on the controller, not on this slot, which disables itself below.
        controller->StartRoutine(controller->InitHint());
        controller->Complete();
    }
    SetEnabled(false);
}

engine::Rect Draggable::WorldRect(const engine::RectTransform& rect)
{
    engine::Vector3 corners[4];
    rect.GetWorldCorners(corners);
    const engine::Rect own = rect.GetRect();
    return {corners[0].x, corners[0].y, own.width, own.height};
}

engine::Rect Draggable::RectOverlap(const engine::Rect& a, const engine::Rect& b)
{
    const float x = std::max(a.XMin(), b.XMin());
    const float y = std::max(a.YMin(), b.YMin());
    // Clamped because two rectangles apart on both axes would otherwise give two negative sides,
    // whose product is a positive area.
    const float w = std::max(0.0f, std::min(a.XMax(), b.XMax()) - x);
    const float h = std::max(0.0f, std::min(a.YMax(), b.YMax()) - y);
    return {x, y, w, h};
}

bool Draggable::IsObjectWithinParentWithOverlap(const Slot& slot) const
{
    auto* own = dynamic_cast<const engine::RectTransform*>(GetTransform());
    auto* other = dynamic_cast<const engine::RectTransform*>(slot.GetTransform());
    if (!own || !other) return false;
    const engine::Rect shape = WorldRect(*own);
    const engine::Rect target = WorldRect(*other);
    // With the default 0.5, a 50x50 shape over a 100x100 slot could never reach 5000 of the slot's
    // 10000; measured against its own 2500 it needs 1250.
    const engine::Rect& reference = isSmal ? shape : target;
    const engine::Rect overlap = RectOverlap(shape, target);
    return overlap.width * overlap.height >= reference.width * reference.height * overlapPercentage;
}

CountingKit::HintDragController* Draggable::Hint() const
{
    auto* controller = gameController.Get();
    return controller ? controller->hintController.Get() : nullptr;
}

void Draggable::Start()
{
    seconds = 0;
    // Home is read once, in local coordinates, so the shape must already stand in its place when
    // Start runs.
    const engine::Vector3 at = GetTransform()->LocalPosition();
    startPos = {at.x, at.y};
}

void Draggable::OnPointerDown(engine::PointerEventData& eventData)
{
    if (auto* hint = Hint()) hint->StopHint();
    if (isMove) return;
    isHold = true;
    const engine::Vector3 at = GetTransform()->Position();
    // Keeps the grabbed point under the pointer: a shape at x 300 pressed at 320 stores -20, and a
    // drag to 400 puts it at 380.
    dragOffSet = {at.x - eventData.position.x, at.y - eventData.position.y, at.z};
    if (!interactable) return;
    auto* t = GetTransform();
    t->SetAsLastSibling();
    if (auto* controller = gameController.Get())
        if (auto* sound = controller->AudioSound()) sound->Play();
    engine::Ref<Draggable> self(this);
    engine::DOScale(t, engine::Vector3(1.05f, 1.05f, 0), 0.1f).OnComplete([self] {
        if (self) engine::DOScale(self->GetTransform(), engine::Vector3(1, 1, 0), 0.1f);
    });
}

void Draggable::OnDrag(engine::PointerEventData& eventData)
{
    if (isMove || !isHold || !interactable) return;
    GetTransform()->SetPosition({eventData.position.x + dragOffSet.x, eventData.position.y + dragOffSet.y, dragOffSet.z});
    for (const auto& slot : slots) {
        if (!slot || slot->id != id || !IsObjectWithinParentWithOverlap(*slot)) continue;
        // Raised before Great so that the release ending this drag does not send the placed shape
        // home.
        isMove = true;
        slot->Great(*this);
        // Placed once: a second slot of the same id does not count it again.
        return;
    }
}

void Draggable::OnPointerUp(engine::PointerEventData&)
{
    if (auto* controller = gameController.Get()) controller->InitHelper();
    if (isMove || !isHold) return;
    isMove = true;
    isHold = false;
    bool over = false;
    Slot* own = nullptr;
    for (const auto& slot : slots) {
        // A filled slot is still tested here: Great disables it but leaves it in the list.
        if (!slot || !IsObjectWithinParentWithOverlap(*slot)) continue;
        over = true;
        if (slot->id != id) {
            slot->Wrong();
            isWrong = true;
        } else {
            own = slot.Get();
        }
    }
    auto* t = GetTransform();
    const engine::Vector3 home(startPos.x, startPos.y, 0);
    engine::Ref<Draggable> self(this);
    if (!over) {
        engine::DOLocalMove(t, home, 0.5f).OnComplete([self] {
            if (self) self->isMove = false;
        });
        return;
    }
    // A wrong slot wins over the right one: a shape covering both goes home. Shake and flight keep
    // it locked for 0.25 + 0.25 + 0.5 = 1 second.
    if (isWrong) {
        engine::Sequence::Create()
            .Append(engine::DOLocalRotate(t, engine::Vector3(0, 0, 20), 0.25f))
            .Append(engine::DOLocalRotate(t, engine::Vector3(0, 0, 0), 0.25f))
            .Append(engine::DOLocalMove(t, home, 0.5f).SetEase(engine::Ease::OutBack))
            .OnComplete([self] {
                if (!self) return;
                self->isWrong = false;
                self->isMove = false;
            });
        return;
    }
    // Over its own slot only, let go without the drag having placed it: it is placed now,
    // rather than left where no press could take it again.
    if (own) own->Great(*this);
}

} // namespace GameContents::TaskelCompany_sort_by_size_shapes
