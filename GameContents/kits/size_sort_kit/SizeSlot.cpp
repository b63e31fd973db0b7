/*
 * Decides whether an item belongs to the slot by comparing ids, either as the item is carried in
 * or, in judgesAtDrop rows, when it is let go. The verdict goes to the item through isTouched,
 * isWrong and interactable, which its own release code reads afterwards. An accepted item becomes
 * the slot's child, the controller is told, and the row decides how the item moves, scales and is
 * ordered among its siblings.
 */
#include "GameContents/kits/size_sort_kit/SizeSlot.h"

#include "GameContents/kits/size_sort_kit/SizeDrag.h"
#include "GameContents/kits/size_sort_kit/SizeGame.h"

#include "GameContents/kits/counting_kit/DraggedItem.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"

namespace GameContents::SizeSortKit {

engine::Vector3 SizeSlot::GetPosition() const { return GetTransform()->Position(); }

// The item rises and shrinks for 0.5 s, then drops for another 0.5 s and is switched off. The row
// is used unchecked, so callers must have one. Each callback tests its references because the item
// or slot may be gone by then.
void SizeSlot::PutAway(SizeDrag& item)
{
    auto* t = item.GetTransform();
    // A negative riseSibling means in front of all siblings; any other value is the index itself.
    if (row->riseSibling < 0) t->SetAsLastSibling();
    else t->SetSiblingIndex(row->riseSibling);
    engine::Ref<SizeDrag> self(&item);
    engine::Ref<SizeSlot> slot(this);
    const ThemeRow* theme = row;
    engine::DOLocalMove(t, engine::Vector3(0, theme->riseY, 0), 0.5f).OnComplete([self, slot, theme] {
        if (!self || !slot) return;
        auto* own = self->GetTransform();
        if (theme->landSibling >= 0) {
            own->SetSiblingIndex(theme->landSibling);
        } else if (auto* slotT = slot->GetTransform(); slotT->ChildCount() > 2) {
            // With no landSibling the slot's third child moves to second place: children A, B, C
            // become A, C, B. The count is tested first because index 2 needs at least three
            // children.
            slotT->GetChild(2)->SetSiblingIndex(1);
        }
    });
    engine::DOScale(t, engine::Vector3(0.76f, 0.76f, 0), 0.5f).OnComplete([self] {
        if (!self) return;
        // The fall hangs on the end of the shrinking, which lasts as long as the rise, so the two
        // moves follow each other.
        engine::DOLocalMove(self->GetTransform(), engine::Vector3(0, -11, 0), 0.5f).OnComplete([self] {
            if (!self) return;
            // Put away: a root object of the scene, inactive.
            self->GetSceneObject()->SetActive(false);
            self->GetTransform()->SetParent(nullptr, true);
        });
    });
}

// In judgesAtDrop rows this gives the whole verdict. In the others it only marks a wrong item, as
// a matching one was already taken when it entered.
void SizeSlot::OnDrop(engine::PointerEventData& eventData)
{
    auto* item = CountingKit::DraggedItem<SizeDrag>(eventData);
    if (row && row->judgesAtDrop) {
        if (!item) return;
        if (item->id != id) {
            if (audioWrong) audioWrong->Play();
            // The item reads this when its drag ends and answers with the wiggle and the lock.
            item->isWrong = true;
            return;
        }
        // Taken: the item settles in when its drag ends.
        if (audioSuccess) audioSuccess->Play();
        // Passing true keeps the item where it is on the screen, so it glides to the centre from
        // the place it was let go.
        item->GetTransform()->SetParent(GetTransform(), true);
        item->interactable = false;
        item->isTouched = true;
        isItOccupied = true;
        if (auto* controller = gameController.Get()) controller->Complete();
        return;
    }
    if (!item || item->id == id) return;
    // Where a slot rejects as the item enters, a drop does nothing.
    if (row && row->rejectOnEnter) return;
    // In wrongSoundOnce rows a sound still playing is not started again.
    if (audioWrong && !(row && row->wrongSoundOnce && audioWrong->IsPlaying())) audioWrong->Play();
    item->isWrong = true;
}

void SizeSlot::OnPointerUp(engine::PointerEventData&)
{
    if (row && row->slotGuardsHint && hintController) hintController->ContinueHint();
}

void SizeSlot::OnPointerEnter(engine::PointerEventData& eventData)
{
    // Where the drop is judged, carrying an item over a slot does nothing.
    if (row && row->judgesAtDrop) return;
    auto* item = CountingKit::DraggedItem<SizeDrag>(eventData);
    const bool guards = row && row->slotGuardsHint;
    // Any item carried in holds the hint back, whether it is taken or not.
    if (guards && item && hintController) hintController->StopHint();
    // Locked and already accepted items are passed over, so carrying an accepted item across
    // another slot does not count it twice.
    if (!item || !item->interactable) return;
    if (item->id != id) {
        // Without rejectOnEnter a wrong item may pass over the slot freely and is judged when
        // dropped. The isWrong test keeps a second rejection from starting during the wiggle.
        if (!row || !row->rejectOnEnter || item->isWrong) return;
        // Rejected while the finger is still down: it stays draggable while it wiggles home.
        if (audioWrong) audioWrong->Play();
        item->isWrong = true;
        engine::Ref<SizeDrag> self(item);
        item->WiggleHome([self] {
            if (!self) return;
            self->isWrong = false;
            self->interactable = true;
            self->SetEnabled(true);
        });
        return;
    }
    if (audioSuccess) audioSuccess->Play();
    auto* t = item->GetTransform();
    t->SetParent(GetTransform(), true);
    // Both flags are set before the controller is told: the first shuts out further slots, the
    // second tells the item's release not to fly home.
    item->interactable = false;
    item->isTouched = true;
    if (row && row->occupiesSlot) {
        t->SetSiblingIndex(2);
        isItOccupied = true;
    }
    auto* controller = gameController.Get();
    if (controller) controller->Complete();
    // Slots that guard the hint have already stopped it above. The stop comes before InitHint,
    // which arms the hint anew.
    if (hintController && !guards) hintController->StopHint();
    if (controller) controller->StartRoutine(controller->InitHint());
    // Finishes the press and wiggle tweens before the ones below start on the same transform.
    if (row && row->forceCompletes) item->ForceCompleteAnimations();
    if (row && row->idleOnAccept) {
        if (auto* skeleton = item->rigVisual.Get()) {
            // Animation, loop and freeze are set first because Initialize(true) builds the
            // skeleton afresh from them.
            skeleton->SetStartingAnimation("idle");
            skeleton->SetStartingLoop(true);
            skeleton->SetFreeze(false);
            skeleton->Initialize(true);
        }
    }
    if (row && row->acceptMotion == AcceptMotion::RiseAndPutAway) {
        PutAway(*item);
    } else {
        engine::DOLocalMove(t, engine::Vector3(0, 0, 0), 0.5f);
    }
    if (row && row->swapsPicture) {
        if (item->newScarf)
            if (auto* image = item->GetSceneObject()->GetComponent<engine::Image>()) image->SetSprite(item->newScarf);
        if (item->isItShoes) GetTransform()->SetAsFirstSibling();
    }
    // Applies only to a slot that is third among its siblings; one moved to the front just above
    // has index 0 and is left alone.
    if (row && row->slotThirdToFirst && GetTransform()->GetSiblingIndex() == 2) GetTransform()->SetAsFirstSibling();
    // Brings an item still at its press scale back to 1, as its own release may skip that once it
    // is not interactable.
    if (row && row->occupiesSlot) engine::DOScale(t, engine::Vector3(1, 1, 0), item->seconds);
    // No step on the accepting path enables the item again.
    item->SetEnabled(false);
}

} // namespace GameContents::SizeSortKit
