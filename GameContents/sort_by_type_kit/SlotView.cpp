/*
 * Judges the pieces dropped on a container and answers through sounds, motion and eventSlot. A
 * drop arrives from the event system or from ItemDragView during a drag, and Drop sends it down
 * one of two paths: a plain container requires a held piece and raises the event at once, while
 * the single and word slots require an interactable card, seat it and raise the event when it
 * lands. On both paths a wrong piece wobbles, flies home and becomes touchable again. A Construct
 * call clears the listeners, so subscribe after it.
 */
#include "GameContents/sort_by_type_kit/SlotView.h"

#include "GameContents/sort_by_type_kit/ItemDragView.h"
#include "GameContents/sort_by_type_kit/SortByTypeSettings.h"
#include "GameContents/sort_by_type_kit/Words.h"
#include "GameContents/toolkit/core/ModuleContext.h"

#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/tween/TargetTweens.h"

namespace GameContents::SortByTypeKit {

void SlotView::Construct(std::shared_ptr<engine::Sprite> sprite, int id)
{
    // A container reused for a new round would otherwise still notify the listeners of the
    // previous one.
    eventSlot.Clear();
    _id = id;
    ItemView::Construct(std::move(sprite));
}

void SlotView::Construct(std::string id, std::shared_ptr<engine::Sprite> associated, std::shared_ptr<engine::Sprite> shelf,
                         engine::AudioClipPtr word, engine::AudioClipPtr success, engine::AudioClipPtr error)
{
    _textId = std::move(id);
    eventSlot.Clear();
    _onTouch = std::move(word);
    successAudio = std::move(success);
    errorAudio = std::move(error);
    if (auto* picture = slot.Get()) {
        picture->SetSprite(std::move(associated));
        picture->SetNativeSize();
    }
    if (auto* bg = slotBg.Get()) bg->SetSprite(std::move(shelf));
}

void SlotView::ConstructWord(std::string id, engine::AudioClipPtr success, engine::AudioClipPtr error)
{
    _textId = std::move(id);
    eventSlot.Clear();
    successAudio = std::move(success);
    errorAudio = std::move(error);
    _isEmpty = true;
}

bool SlotView::Takes(const ItemDragView& item)
{
    if (Context().Profile().families.Get<SortByTypeSettings>().slot == SortByTypeSettings::SlotForm::Word && !_isEmpty)
        return false;
    return SameKind(item);
}

bool SlotView::SameKind(const ItemDragView& item)
{
    // Cards set up with a text id keep the integer id 0, so comparing integers would match cards
    // of different kinds.
    if (Context().Profile().families.Get<SortByTypeSettings>().textIds) return item.TextId() == _textId;
    return item.Id() == _id;
}

void SlotView::OnPointerDown(engine::PointerEventData&)
{
    if (Context().Profile().families.Get<SortByTypeSettings>().slot == SortByTypeSettings::SlotForm::Single)
        SpeakWord(_onTouch, _audioId);
}

void SlotView::DropOnSingle(engine::SceneObject* dragged, ItemDragView& item)
{
    if (!item.Interactable()) return;
    item.StopAlpha();
    // Blocks a second judgement and a new press. A right card stays untouchable; a wrong one is
    // released after its wobble.
    item.SetInteractable(false);
    engine::Ref<ItemDragView> piece = &item;
    const bool word = Context().Profile().families.Get<SortByTypeSettings>().slot == SortByTypeSettings::SlotForm::Word;
    // A full word slot treats even a card of its own kind as wrong.
    if (SameKind(item) && (!word || _isEmpty)) {
        if (successAudio) engine::SoundManager::PlayUISound(successAudio);
        // Marked full before the half-second flight, so no second card is accepted while the first
        // is still on its way.
        if (word) _isEmpty = false;
        auto* t = item.GetTransform();
        // Keeps the world position, so the flight to the seat's origin begins where the card was
        // dropped. The scale is set afterwards because keeping the world pose can change the local
        // scale.
        if (auto* seat = itemSlot.Get()) t->SetParent(seat, true);
        t->SetLocalScale({1, 1, 1});
        auto* rect = dynamic_cast<engine::RectTransform*>(t);
        engine::Ref<SlotView> self = this;
        engine::Ref<engine::SceneObject> card = dragged;
        auto settle = [self, card] {
            // Card or slot may be destroyed during the flight, so both are checked before the
            // event is raised.
            if (auto* s = self.Get(); s && card) s->eventSlot.Raise(card.Get());
        };
        if (rect) engine::DOAnchorPos(rect, {0, 0}, 0.5f).OnComplete(settle);
        else engine::DOLocalMove(t, {0, 0, 0}, 0.5f).OnComplete(settle);
        return;
    }
    if (errorAudio) engine::SoundManager::PlayUISound(errorAudio);
    item.Wobble().OnComplete([piece] {
        if (auto* p = piece.Get()) {
            // Touch returns as the flight starts, not when it lands. The empty callback means this
            // flight raises no late end.
            p->MoveToStart({});
            p->SetInteractable(true);
        }
    });
}

void SlotView::Drop(engine::PointerEventData& eventData)
{
    engine::SceneObject* dragged = eventData.pointerDrag.Get();
    if (!dragged) return;
    auto* item = dragged->GetComponent<ItemDragView>();
    if (!item) return;
    if (Context().Profile().families.Get<SortByTypeSettings>().slot != SortByTypeSettings::SlotForm::Container) {
        DropOnSingle(dragged, *item);
        return;
    }
    item->StopAlpha();
    engine::Log::Info(dragged->Name());
    // Only a piece still held (or just released) is judged.
    if (!item->IsHold()) return;
    // Clearing the hold makes a repeated drop of the same piece end at the check above.
    item->SetHold(false);
    item->SetInteractable(false);
    if (SameKind(*item)) {
        if (successAudio) engine::SoundManager::PlayUISound(successAudio);
        // The piece is not moved here; placing it is left to the listeners.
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
