/*
 * Judges a piece dropped on a slot and either takes or refuses it. Drop picks the handling by the
 * slot form in the module's settings, SameKind compares the ids, and a match reaches the listeners
 * of eventSlot, after the slide, jump or voice where the form has one. Every construct method
 * clears those listeners, so they have to be added after it. Grid drops also share one lock across
 * the module, shut for the length of a slide.
 */
#include "GameContents/kits/sort_by_type_kit/SlotView.h"

#include "GameContents/kits/catch_base/AnimationTweenController.h"
#include "GameContents/kits/sort_by_type_kit/ClassWide.h"
#include "GameContents/kits/sort_by_type_kit/ItemDragView.h"
#include "GameContents/kits/sort_by_type_kit/SlotGrid.h"
#include "GameContents/kits/sort_by_type_kit/SortByTypeSettings.h"
#include "GameContents/kits/sort_by_type_kit/Words.h"
#include "GameContents/kits/toolkit/core/ModuleContext.h"

#include "engine/assets/Prefab.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Object.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/Tweens.h"

#include <algorithm>

namespace GameContents::SortByTypeKit {

void SlotView::Construct(std::shared_ptr<engine::Sprite> sprite, int id)
{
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
    if (auto* picture = slot.Get()) picture->SetSprite(std::move(associated));
    if (auto* bg = slotBg.Get()) bg->SetSprite(std::move(shelf));
}

void SlotView::ConstructWord(std::string id, engine::AudioClipPtr success, engine::AudioClipPtr error)
{
    _textId = std::move(id);
    eventSlot.Clear();
    successAudio = std::move(success);
    errorAudio = std::move(error);
    // Opens the slot again; the next matching word closes it in DropOnSingle.
    _isEmpty = true;
}

namespace {
using SlotForm = SortByTypeSettings::SlotForm;
} // namespace

void SlotView::ConstructGrid(std::string id, std::shared_ptr<engine::Sprite> sprite, engine::AudioClipPtr success,
                             engine::AudioClipPtr error)
{
    _textId = std::move(id);
    successAudio = std::move(success);
    errorAudio = std::move(error);
    eventSlot.Clear();
    if (auto* picture = image.Get()) picture->SetSprite(std::move(sprite));
    _items.clear();
}

void SlotView::ConstructFigure(std::string id, const std::shared_ptr<engine::Prefab>& figure,
                               SortByTypeKit::Orientation facing, engine::AudioClipPtr voice, engine::AudioClipPtr success,
                               engine::AudioClipPtr wrong)
{
    eventSlot.Clear();
    successAudio = std::move(success);
    errorAudio = std::move(wrong);
    _textId = std::move(id);
    _onTouch = std::move(voice);
    // The figure made before goes first, so that setting the slot up again does not leave two of
    // them standing in it.
    if (auto* old = _rigboneView.Get()) engine::Object::Destroy(old->GetSceneObject());
    _rigboneView = nullptr;
    engine::SceneObject* made = figure ? figure->Instantiate(parent.Get() ? parent.Get() : GetTransform()) : nullptr;
    if (made) {
        made->SetActive(true);
        _rigboneView = made->GetComponent<RigboneView>();
    }
    if (auto* view = _rigboneView.Get()) view->Idle();
    else engine::Log::Warning("[SlotView] " + _textId + ": its figure template makes no figure");
    // Orientation here is the slot's own member, not the type, which is why the parameter spells
    // the type with its namespace. With the member at Right, a figure asked to face Left is
    // mirrored and one asked to face Right stays as made.
    if (made && facing != Orientation) Mirror(made->GetTransform());
}

void SlotView::ConstructCell(std::string id, float offsetY, engine::AudioClipPtr success, engine::AudioClipPtr error)
{
    _textId = std::move(id);
    successAudio = std::move(success);
    errorAudio = std::move(error);
    eventSlot.Clear();
    _items.clear();
    (void)offsetY; // each item carries its own height in a cell
}

bool SlotView::Holds(const ItemDragView& item) const
{
    return std::any_of(_items.begin(), _items.end(), [&item](const engine::Ref<ItemDragView>& ref) { return ref.Get() == &item; });
}

engine::Transform* SlotView::Add(ItemDragView& item)
{
    _items.emplace_back(&item);
    item.SetInteractable(false);
    auto* grid = _grid.Get();
    if (!grid) {
        engine::Log::Warning("[SlotView] " + _textId + " has no grid");
        return nullptr;
    }
    // In the cell form the item is not moved here, because it jumps to the cell afterwards.
    // Otherwise it goes under the cell at once, keeping where it stands, so that a local move to
    // zero becomes the slide.
    if (Context().Profile().families.Get<SortByTypeSettings>().slot == SlotForm::Cell) return grid->TakeCell();
    return grid->AddToCell(item.GetSceneObject());
}

void SlotView::OnDestroy()
{
    // The drop lock is the module's: a container gone mid-slide does not leave it shut.
    Context().Family<SortByTypeClassWide>().slotBlock = false;
}

// Answers whether `item` fits, changing nothing. Room counts here for the cell form only; for the
// grid form DropOnGrid looks at it.
bool SlotView::Takes(const ItemDragView& item)
{
    const SlotForm form = Context().Profile().families.Get<SortByTypeSettings>().slot;
    if (form == SlotForm::Word && !_isEmpty) return false;
    if (form == SlotForm::Cell && (Holds(item) || !_grid || !_grid->HasFreeCell())) return false;
    return SameKind(item);
}

bool SlotView::SameKind(const ItemDragView& item)
{
    // The setting decides which pair of ids counts, so the slot has to be set up by a method that
    // sets the same one: Construct with an int sets `_id`, the others set `_textId`.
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
    // An item already settling or wobbling has its touches off, so a second drop of it ends here.
    if (!item.Interactable()) return;
    item.StopAlpha();
    item.SetInteractable(false);
    engine::Ref<ItemDragView> piece = &item;
    const bool word = Context().Profile().families.Get<SortByTypeSettings>().slot == SortByTypeSettings::SlotForm::Word;
    if (SameKind(item) && (!word || _isEmpty)) {
        if (successAudio) engine::SoundManager::PlayUISound(successAudio);
        // Closed at the drop, not at the end of the 0.5 s move, so that a second word dropped
        // meanwhile is refused.
        if (word) _isEmpty = false;
        auto* t = item.GetTransform();
        if (auto* seat = itemSlot.Get()) t->SetParent(seat, true);
        // Keeping its world placement under a new parent can change the local scale, so it is set
        // back to 1.
        t->SetLocalScale({1, 1, 1});
        auto* rect = dynamic_cast<engine::RectTransform*>(t);
        engine::Ref<SlotView> self = this;
        engine::Ref<engine::SceneObject> card = dragged;
        auto settle = [self, card] {
            if (auto* s = self.Get(); s && card) s->eventSlot.Raise(card.Get());
        };
        // A UI piece moves by its anchored position, any other by its local one; either way the
        // listeners hear of it only at the end.
        if (rect) engine::DOAnchorPos(rect, {0, 0}, 0.5f).OnComplete(settle);
        else engine::DOLocalMove(t, {0, 0, 0}, 0.5f).OnComplete(settle);
        return;
    }
    if (errorAudio) engine::SoundManager::PlayUISound(errorAudio);
    // Touches come back only after the wobble, so the item cannot be picked up in the middle of
    // it. `piece` is asked again because the item may be gone by then.
    item.Wobble().OnComplete([piece] {
        if (auto* p = piece.Get()) {
            p->MoveToStart({});
            p->SetInteractable(true);
        }
    });
}

void SlotView::DropOnGrid(engine::SceneObject* dragged, ItemDragView& item)
{
    auto& classWide = Context().Family<SortByTypeClassWide>();
    // One slide at a time for the whole module: a drop during another's 0.3 s is ignored, with no
    // sound and no wobble, and the item keeps its touches.
    if (classWide.slotBlock) return;
    // A tap is no drop, and an item this container holds is not taken twice.
    if (!item.Interactable() || Holds(item) || !item.CanDrop()) return;
    item.StopAlpha();
    item.SetInteractable(false);
    engine::Ref<ItemDragView> piece = &item;
    // Read before Add, which moves the grid's index on: for the last cell this is true here and
    // would be false afterwards.
    const bool room = _grid && _grid->HasFreeCell();
    if (SameKind(item) && !room) engine::Log::Warning("[SlotView] " + _textId + " has no free cell: the item goes back");
    if (SameKind(item) && room) {
        classWide.slotBlock = true;
        item.Block();
        if (successAudio) engine::SoundManager::PlayUISound(successAudio);
        Add(item);
        auto* t = item.GetTransform();
        // An earlier move of the item would pull against the slide, so it is ended first; called
        // after DOLocalMove, this would end the slide too.
        engine::Tweens::KillTarget(t);
        engine::Ref<SlotView> self = this;
        engine::Ref<engine::SceneObject> object = dragged;
        std::weak_ptr<Toolkit::ModuleContext> module = ContextPtr();
        // Each part is checked by itself, since any of them may be gone when the slide ends. The
        // lock is opened through the module and not the slot, so it opens even without the slot,
        // and it opens last, so that the listeners still run with it shut.
        engine::DOLocalMove(t, {0, 0, 0}, 0.3f).OnComplete([self, piece, object, module] {
            if (auto* p = piece.Get()) p->FadePlate(0);
            if (auto* s = self.Get(); s && object) s->eventSlot.Raise(object.Get());
            if (auto m = module.lock()) m->Family<SortByTypeClassWide>().slotBlock = false;
        });
        return;
    }
    if (errorAudio) engine::SoundManager::PlayUISound(errorAudio);
    item.Wobble().OnComplete([piece] {
        if (auto* p = piece.Get()) {
            p->FadePlate(1);
            p->MoveToStart({});
            p->SetInteractable(true);
        }
    });
}

void SlotView::DropOnFigure(engine::SceneObject*, ItemDragView& item)
{
    if (!item.Interactable()) return;
    item.StopAlpha();
    if (!SameKind(item)) {
        if (errorAudio) engine::SoundManager::PlayUISound(errorAudio);
        item.Wrong();
        return;
    }
    if (successAudio) engine::SoundManager::PlayUISound(successAudio);
    item.SetInteractable(false);
    auto* t = item.GetTransform();
    if (auto* seat = child.Get()) t->SetParent(seat, true);
    engine::Ref<SlotView> self = this;
    engine::Ref<ItemDragView> piece = &item;
    // The piece settles one unit above its parent's origin. Arrive runs as a routine of the slot
    // because it may have to wait for the voice.
    engine::DOLocalMove(t, {0, 1, 0}, 0.3f).OnComplete([self, piece] {
        if (auto* s = self.Get()) s->StartRoutine(s->Arrive(piece));
    });
}

engine::Routine SlotView::Arrive(engine::Ref<ItemDragView> item)
{
    if (auto* figure = item ? item->Figure() : nullptr) {
        engine::Ref<RigboneView> view = figure;
        // The action plays once on the idle's track, so the idle is started again when it
        // completes. Action answers null when the skeleton lacks the animation, and then there is
        // no end to listen for.
        if (auto* entry = figure->Action())
            entry->OnComplete().Add([view](engine::TrackEntry*) {
                if (auto* v = view.Get()) v->Idle();
            });
    }
    if (_onTouch) {
        engine::SoundManager::PlayUISound(_onTouch);
        // Holds the event back until the voice is over: a clip of 2 s delays it by 2 s, and with
        // no clip it goes out at once. The item is checked again afterwards, as it may be gone by
        // then.
        co_await engine::WaitForSeconds{_onTouch->Length()};
    }
    if (item) eventSlot.Raise(item->GetSceneObject());
}

void SlotView::DropOnCell(engine::SceneObject* dragged, ItemDragView& item)
{
    if (!item.Interactable() || Holds(item)) return;
    item.StopAlpha();
    const bool room = _grid && _grid->HasFreeCell();
    if (SameKind(item) && !room) engine::Log::Warning("[SlotView] " + _textId + " has no free cell: the item goes back");
    if (!SameKind(item) || !room) {
        if (errorAudio) engine::SoundManager::PlayUISound(errorAudio);
        item.Wrong();
        return;
    }
    if (successAudio) engine::SoundManager::PlayUISound(successAudio);
    // The cell is taken before the jump begins, so an item dropped during the jump gets the next
    // one; this form does not use the module's lock.
    engine::Transform* cell = Add(item);
    engine::Ref<SlotView> self = this;
    engine::Ref<engine::SceneObject> object = dragged;
    item.Jump(cell, [self, object] {
        if (auto* s = self.Get(); s && object) s->eventSlot.Raise(object.Get());
    });
}

void SlotView::Drop(engine::PointerEventData& eventData)
{
    engine::SceneObject* dragged = eventData.pointerDrag.Get();
    if (!dragged) return;
    auto* item = dragged->GetComponent<ItemDragView>();
    if (!item) return;
    switch (Context().Profile().families.Get<SortByTypeSettings>().slot) {
    case SlotForm::Grid: DropOnGrid(dragged, *item); return;
    case SlotForm::Figure: DropOnFigure(dragged, *item); return;
    case SlotForm::Cell: DropOnCell(dragged, *item); return;
    default: break;
    }
    // Single and Word go to DropOnSingle; only Container is judged by the lines below.
    if (Context().Profile().families.Get<SortByTypeSettings>().slot != SortByTypeSettings::SlotForm::Container) {
        DropOnSingle(dragged, *item);
        return;
    }
    item->StopAlpha();
    engine::Log::Info(dragged->Name());
    // Only a piece still held (or just released) is judged.
    if (!item->IsHold()) return;
    item->SetHold(false);
    item->SetInteractable(false);
    if (SameKind(*item)) {
        if (successAudio) engine::SoundManager::PlayUISound(successAudio);
        // Raised at once, with no move before it: this method leaves a taken piece where it was
        // dropped, its touches off, and what follows is up to the listeners.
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
