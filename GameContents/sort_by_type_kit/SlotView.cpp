#include "GameContents/sort_by_type_kit/SlotView.h"

#include "GameContents/sort_by_type_kit/ItemDragView.h"

#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/PointerEventData.h"

namespace GameContents::SortByTypeKit {

void SlotView::Construct(std::shared_ptr<engine::Sprite> sprite, int id)
{
    eventSlot.Clear();
    _id = id;
    ItemView::Construct(std::move(sprite));
}

void SlotView::Drop(engine::PointerEventData& eventData)
{
    engine::SceneObject* dragged = eventData.pointerDrag.Get();
    if (!dragged) return;
    auto* item = dragged->GetComponent<ItemDragView>();
    if (!item) return;
    item->StopAlpha();
    engine::Log::Info(dragged->Name());
    // Only a piece still held (or just released) is judged.
    if (!item->IsHold()) return;
    item->SetHold(false);
    item->SetInteractable(false);
    if (item->Id() == _id) {
        if (successAudio) engine::SoundManager::PlayUISound(successAudio);
        eventSlot.Raise(dragged);
        return;
    }
    if (errorAudio) engine::SoundManager::PlayUISound(errorAudio);
    engine::Ref<ItemDragView> piece = item;
    item->Wobble().OnComplete([piece] {
        if (auto* p = piece.Get()) {
            p->MoveToStart({});
            p->SetInteractable(true);
        }
    });
}

} // namespace GameContents::SortByTypeKit
