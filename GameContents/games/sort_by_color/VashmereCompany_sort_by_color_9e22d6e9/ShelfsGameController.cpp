/*
 * Runs the shelves game as a chain of coroutines: spawn, shuffle, let the player swap items back,
 * then clear the shelves for the next iteration. Where an item belongs and where it stands are
 * kept apart: membership in a shelf's spawnedItems fixes its home for the iteration, while its
 * init position transform names its current slot and changes with each swap. The win check, the
 * accepting slots and the hint are all worked out from these two. The raycaster's enabled state
 * doubles as a phase flag, because CheckWin acts only while input is open.
 */
#include "GameContents/games/sort_by_color/VashmereCompany_sort_by_color_9e22d6e9/ShelfsGameController.h"

#include "GameContents/kits/color_sort_kit/RandomItem.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "protocol/GameEventManager.h"

#include <algorithm>

namespace GameContents::VashmereCompany_sort_by_color_9e22d6e9 {

namespace {
ShelfItem* ItemOf(engine::SceneObject* object) { return object ? object->GetComponent<ShelfItem>() : nullptr; }

// Linear search, enough for the few slots drawn in one shelf's turn.
bool Contains(const std::vector<engine::SceneObject*>& list, const engine::SceneObject* value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}
} // namespace

void ShelfsGameController::Start()
{
    DragAndDropBase::Start();
    _graphicRaycaster = GetComponentInParent<engine::GraphicRaycaster>(true);
    // Without a raycaster InputOpen stays false, so CheckWin can never start a win either.
    if (!_graphicRaycaster) engine::Log::Error("ShelfsGameController: no graphic raycaster above the game; no input");
    if (blockItemsWhenInstalled)
        engine::Log::Error("ShelfsGameController: blockItemsWhenInstalled is on; an item set in place cannot be taken again");
    if (_sounds) {
        _sounds->form = ColorSortKit::SoundsForm::Shelves;
        _sounds->PlayMusic();
    }
    if (_hintTrigger) {
        _hintTrigger->touchRestartsTimer = true;
        // The delegate holds a bare this, so the controller has to outlive the trigger's use of
        // it.
        _hintTrigger->GetHintDicrectionsDelegate = [this] { return GetHintDicrections(); };
    }
    // The templates are only models to clone; SpawnItems activates the copies.
    for (auto& tpl : _templateItems)
        if (tpl.item) tpl.item->GetSceneObject()->SetActive(false);
    _notSpawnedItems.clear();
    // The pool points into _templateItems, as does each shelf's itemTemplate, so that vector must
    // not be resized while the game runs.
    for (const auto& tpl : _templateItems) _notSpawnedItems.push_back(&tpl);
    // GetNextNotSpawnedItemTemplate needs at least one template to draw from, hence the return
    // before any routine starts.
    if (_templateItems.empty()) {
        engine::Log::Error("ShelfsGameController: no item templates; the game cannot play");
        return;
    }
    CheckShuffleLimits();
    StartRoutine(StartCotask());
}

void ShelfsGameController::CheckShuffleLimits() const
{
    const int perShelf = std::max(0, _shuffleItemsPerShelf);
    // One swap per shelf needs a second shelf as partner; from two swaps on, a third is needed so
    // that consecutive draws can differ. With _shuffleItemsPerShelf at 2, two shelves give a
    // warning and three pass, provided each has at least two slots. A negative setting counts as
    // 0, just as the shuffle loop then makes no swaps.
    bool fits = _shelfs.size() >= 2 && (perShelf < 2 || _shelfs.size() >= 3);
    for (const auto& shelf : _shelfs) fits = fits && int(shelf.slots.size()) >= perShelf;
    if (!fits)
        engine::Log::Warning("ShelfsGameController: " + std::to_string(_shelfs.size()) + " shelves cannot give " +
                             std::to_string(perShelf) +
                             " swaps a shelf; the shuffle draws among what they allow and leaves out the rest");
}

void ShelfsGameController::SetInput(bool open)
{
    if (_graphicRaycaster) _graphicRaycaster->SetEnabled(open);
}

engine::Routine ShelfsGameController::StartCotask()
{
    SetInput(false);
    _activeIteration = 1;
    if (_sounds) _sounds->PlayIntro();
    co_await SpawnItems(false);
    while (_sounds && _sounds->IsIntroPlaying()) co_yield nullptr;
    if (_sounds) _sounds->PlayTask();
    co_await ShuffleItems();
    if (_hintTrigger) {
        _hintTrigger->GetSceneObject()->SetActive(true);
        _hintTrigger->ResetTimer();
    }
    // Input opens before the win check, since CheckWin returns at once while it is closed.
    SetInput(true);
    // A shuffle that could not move anything leaves the iteration won as it stands.
    CheckWin();
}

// Draws without replacement and refills the pool once it is empty, so colours do not repeat until
// all have been used. With four templates and two shelves, two iterations use each colour once and
// a third starts from a full pool.
const ShelfsGameController::ItemTemplate* ShelfsGameController::GetNextNotSpawnedItemTemplate()
{
    if (_notSpawnedItems.empty())
        for (const auto& tpl : _templateItems) _notSpawnedItems.push_back(&tpl);
    const int at = engine::Random::Range(0, int(_notSpawnedItems.size()));
    const ItemTemplate* tpl = _notSpawnedItems[std::size_t(at)];
    _notSpawnedItems.erase(_notSpawnedItems.begin() + at);
    return tpl;
}

engine::Routine ShelfsGameController::SpawnItems(bool animateShelf)
{
    if (_sounds) _sounds->PlayAppear();
    for (auto& shelf : _shelfs) {
        const ItemTemplate* tpl = GetNextNotSpawnedItemTemplate();
        shelf.itemTemplate = tpl;
        if (auto* front = shelf.imageFront.Get()) {
            front->SetSprite(tpl->shelfSprite);
            if (animateShelf) {
                // The new front starts transparent and fades in over the back image, to which
                // WinIE gave the previous front's sprite.
                front->SetColor({1, 1, 1, 0});
                engine::DOFade(front, 1.0f, _spawnScaleTime).SetLink(front->GetSceneObject());
            }
        }
    }
    for (auto& shelf : _shelfs) {
        for (const auto& slot : shelf.slots) {
            // The pause comes before the checks, so a slot that gets no item still takes its share
            // of time. Three shelves of three slots at the default timings take 9 x 0.1 + 0.5 =
            // 1.4 seconds in all.
            co_await engine::WaitForSeconds{_spawnDelayPerItem};
            if (!slot || !shelf.itemTemplate || !shelf.itemTemplate->item) continue;
            auto* copy = engine::Instantiate(shelf.itemTemplate->item->GetSceneObject(), slot->GetTransform()->Position(),
                                             engine::Quaternion::Identity(), _itemsContainer.Get());
            auto* item = ItemOf(copy);
            if (!item) {
                engine::Log::Error("ShelfsGameController: an item template makes no shelf item");
                if (copy) engine::Object::Destroy(copy);
                continue;
            }
            // No slot accepts the item until UpdateItemsSlotObjects fills this list after the
            // shuffle.
            item->slotObjects.clear();
            item->SetInitPositionTransform(slot->GetTransform());
            // This entry is what makes the shelf the item's home; swaps never move it to another
            // list.
            shelf.spawnedItems.emplace_back(item);
            // Scaled to nothing before activation, so the copy is not seen at full size before it
            // pops up.
            copy->GetTransform()->SetLocalScale({0, 0, 0});
            copy->SetActive(true);
            engine::DOScale(copy->GetTransform(), 1.0f, _spawnScaleTime).SetEase(engine::Ease::OutBack).SetLink(copy);
        }
    }
    co_await engine::WaitForSeconds{_spawnScaleTime};
}

engine::Routine ShelfsGameController::ShuffleItems()
{
    // A shuffle whose later swaps bring every item home is drawn again, a few times at most.
    for (int attempt = 0; attempt < MaxShuffles; ++attempt) {
        co_await ShuffleOnce();
        // Swaps can cancel out: with two shelves of one slot and one swap each, the second shelf's
        // turn undoes the first's, every attempt ends home, and MaxShuffles stops the loop after
        // eight.
        if (!IsItemsOnPlaces()) break;
        engine::Log::Info("ShelfsGameController: the shuffle left every item home; shuffling again");
    }
    // Done once after the last attempt, because the lists depend on where items finally stand.
    UpdateItemsSlotObjects();
}

// Gives each shelf in turn _shuffleItemsPerShelf swaps with randomly drawn other shelves, one
// after another. No slot is used twice within a shelf's turn, but a later shelf's turn may move
// the same items again.
engine::Routine ShelfsGameController::ShuffleOnce()
{
    std::vector<engine::SceneObject*> used;
    const Shelf* previous = nullptr;
    for (const auto& first : _shelfs) {
        used.clear();
        for (int n = 0; n < _shuffleItemsPerShelf; ++n) {
            // The draws are made among what is allowed, so they always end: another shelf than
            // this one and the one drawn last (that one again when it is the only other).
            std::vector<const Shelf*> others, notPrevious;
            for (const auto& shelf : _shelfs)
                if (&shelf != &first) {
                    others.push_back(&shelf);
                    // With shelves A, B and C and two swaps each, an A that drew B first must draw
                    // C next. The last drawn shelf is remembered across turns too.
                    if (&shelf != previous) notPrevious.push_back(&shelf);
                }
            const auto& candidates = notPrevious.empty() ? others : notPrevious;
            // Only a lone shelf has no candidates, and then no other turn could swap anything
            // either.
            if (candidates.empty()) co_return;
            const Shelf* drawn = ColorSortKit::RandomItem(candidates);
            std::vector<engine::SceneObject*> firstFree, drawnFree;
            for (const auto& s : first.slots)
                if (s && !Contains(used, s.Get())) firstFree.push_back(s.Get());
            for (const auto& s : drawn->slots)
                if (s && !Contains(used, s.Get())) drawnFree.push_back(s.Get());
            // This swap is skipped, not redrawn, when either shelf has no unused slot left.
            if (firstFree.empty() || drawnFree.empty()) continue;
            auto* firstSlot = ColorSortKit::RandomItem(firstFree);
            auto* secondSlot = ColorSortKit::RandomItem(drawnFree);
            if (_sounds) _sounds->PlayFly();
            used.push_back(firstSlot);
            used.push_back(secondSlot);
            previous = drawn;
            co_await SwapItems(firstSlot, secondSlot);
        }
    }
}

void ShelfsGameController::MoveItem(ShelfItem* item, engine::Vector3 target)
{
    if (!item) return;
    item->SetAsNotInstalled();
    // The callback keeps a Ref, not the raw pointer, and tests it, as the item may be gone when
    // the move ends.
    engine::Ref<ShelfItem> ref = item;
    engine::DOMove(item->GetTransform(), target, _shuffleItemsMoveTime)
        .SetEase(moveAnimTypeWhenReturnBack)
        .SetLink(item->GetSceneObject())
        .OnComplete([ref] {
            if (ref) ref->SetAsInstalled();
        });
}

// Flies the items of two slots to each other's place and exchanges their slots after the flight,
// unlike a drop, which reassigns slots at once. If either slot has no item nothing moves, but the
// wait still runs.
engine::Routine ShelfsGameController::SwapItems(engine::SceneObject* firstSlot, engine::SceneObject* secondSlot)
{
    engine::Ref<ShelfItem> first = FindItemOnSlot(firstSlot);
    engine::Ref<ShelfItem> second = FindItemOnSlot(secondSlot);
    if (first && second) {
        MoveItem(first.Get(), second->GetInitPosition());
        MoveItem(second.Get(), first->GetInitPosition());
    }
    co_await engine::WaitForSeconds{_shuffleItemsMoveTime};
    // Both are tested again because an item may have gone during the wait. Exchanging only now
    // also means both targets above were read from the old slots.
    if (first && second) {
        auto* firstHome = first->GetInitPositionTransform();
        first->SetInitPositionTransform(second->GetInitPositionTransform());
        second->SetInitPositionTransform(firstHome);
    }
}

// Matches by assigned slot, not by position on screen, so an item still in flight is found on the
// slot it is assigned to.
ShelfItem* ShelfsGameController::FindItemOnSlot(const engine::SceneObject* slot) const
{
    if (!slot) return nullptr;
    for (const auto& shelf : _shelfs)
        for (const auto& item : shelf.spawnedItems)
            if (item && item->GetInitPositionTransform() == slot->GetTransform()) return item.Get();
    return nullptr;
}

// Answers by which spawnedItems list holds the item, wherever it stands now.
const ShelfsGameController::Shelf* ShelfsGameController::HomeShelfOf(const ShelfItem* item) const
{
    for (const auto& shelf : _shelfs)
        for (const auto& own : shelf.spawnedItems)
            if (own.Get() == item) return &shelf;
    return nullptr;
}

const ShelfsGameController::Shelf* ShelfsGameController::ShelfOfSlot(const engine::SceneObject* slot) const
{
    for (const auto& shelf : _shelfs)
        for (const auto& s : shelf.slots)
            if (s.Get() == slot) return &shelf;
    return nullptr;
}

// Rebuilds the accepting slots and release places of every item. Both depend on who stands where,
// so this has to run after each change of slots.
void ShelfsGameController::UpdateItemsSlotObjects()
{
    for (const auto& shelf : _shelfs)
        for (const auto& item : shelf.spawnedItems) {
            if (!item) continue;
            item->slotObjects.clear();
            for (const auto& slot : shelf.slots) {
                auto* occupant = FindItemOnSlot(slot.Get());
                // An item may go to its own place if that is on its home shelf, to an empty slot
                // there, or to one held by a foreign item. If a1 holds a home item, a2 a foreign
                // one and a3 another home item, an item of this shelf standing elsewhere accepts
                // only a2.
                if (occupant == item.Get() || HomeShelfOf(occupant) != &shelf) item->slotObjects.emplace_back(slot);
            }
            item->allSlots.clear();
            if (auto* own = item->GetInitPositionTransform()) item->allSlots.emplace_back(own->GetSceneObject());
            for (const auto& other : _shelfs) {
                if (&other == &shelf) continue;
                for (const auto& foreign : other.spawnedItems)
                    if (foreign && foreign->GetInitPositionTransform())
                        item->allSlots.emplace_back(foreign->GetInitPositionTransform()->GetSceneObject());
            }
        }
}

// An empty slot counts as not home, just like a foreign occupant. Which slot of the home shelf an
// item stands on does not matter.
bool ShelfsGameController::IsItemsOnPlaces() const
{
    for (const auto& shelf : _shelfs)
        for (const auto& slot : shelf.slots) {
            auto* occupant = FindItemOnSlot(slot.Get());
            if (!occupant || HomeShelfOf(occupant) != &shelf) return false;
        }
    return true;
}

// Once everything is home, dragging stops even before WinIE closes the raycaster.
bool ShelfsGameController::IsInputAllowed() const { return DragAndDropBase::IsInputAllowed() && !IsItemsOnPlaces(); }

// Each pointer event restarts the hint timer before the base handles it, so a hint does not come
// up in the middle of a drag.
void ShelfsGameController::OnPointerDown(engine::PointerEventData& eventData)
{
    if (_hintTrigger) _hintTrigger->ResetTimer();
    OnPointerDownEvent(eventData);
}

void ShelfsGameController::OnDrag(engine::PointerEventData& eventData)
{
    if (_hintTrigger) _hintTrigger->ResetTimer();
    OnDragEvent(eventData);
}

void ShelfsGameController::OnPointerUp(engine::PointerEventData& eventData)
{
    if (_hintTrigger) _hintTrigger->ResetTimer();
    OnPointerUpEvent(eventData);
}

void ShelfsGameController::CustomActionWhenPointerDown()
{
    if (auto* item = ItemOf(touchedObject.Get())) {
        item->SetAsNotInstalled();
        if (_sounds) _sounds->PlayPickUp();
    }
}

void ShelfsGameController::CustomActionWhenPointerUp()
{
    // The release is measured against allSlots, which holds foreign items' places as well as
    // accepted ones, so a drop on a wrong shelf can be told apart.
    if (auto* item = ItemOf(touchedObject.Get())) CheckPositionActionWhenPointerUp(touchedObject.Get(), item->allSlots);
}

void ShelfsGameController::CustomActionWhenObjectPutInPlace(engine::SceneObject* touched, engine::SceneObject* slot)
{
    auto* item = ItemOf(touched);
    if (!item) {
        engine::Log::Error("ShelfItem is missing!");
        return;
    }
    auto* previousSlot = item->GetInitPositionTransform();
    // Dropped back on its own slot: no slot changes, so the lists stay valid.
    if (slot && previousSlot == slot->GetTransform()) {
        if (_sounds) _sounds->PlayDrop();
        return;
    }
    // The occupant is looked up before the dragged item takes the slot; afterwards both would
    // match it and the search could return the dragged item itself.
    auto* otherItem = FindItemOnSlot(slot);
    item->SetInitPositionTransform(slot ? slot->GetTransform() : nullptr);
    if (otherItem) {
        otherItem->SetAsNotInstalled();
        // The occupant gets its new slot before it is sent back, so that the flight leads to where
        // the dragged item came from.
        otherItem->SetInitPositionTransform(previousSlot);
        ReturnObjectToBack(otherItem->GetSceneObject());
        const auto* dropShelf = ShelfOfSlot(slot);
        const auto* fromShelf = previousSlot ? ShelfOfSlot(previousSlot->GetSceneObject()) : nullptr;
        // Rearranging within one shelf, or trading two items of the same home shelf, makes no
        // progress and gets no praise.
        if (dropShelf != fromShelf && HomeShelfOf(item) != HomeShelfOf(otherItem)) {
            if (_sounds) _sounds->PlayCorrect();
            if (_hintTrigger) _hintTrigger->ResetTimer();
        }
    }
    UpdateItemsSlotObjects();
    // Without an occupant to fly home, nothing else would ask whether the iteration is won.
    if (!otherItem) CheckWin();
}

void ShelfsGameController::CustomActionWhenWrong(engine::SceneObject* slot)
{
    auto* item = ItemOf(touchedObject.Get());
    const bool ownPlace = item && slot && item->GetInitPositionTransform() == slot->GetTransform();
    if (!_sounds) return;
    if (ownPlace) _sounds->PlayDrop();
    else _sounds->PlayWrong();
}

void ShelfsGameController::CustomActionWhenObjectOnEmptyPlace(engine::SceneObject*)
{
    if (_sounds) _sounds->PlayDrop();
}

void ShelfsGameController::CustomActionWhenReturnToBackCompleted(engine::SceneObject* objectToReturn)
{
    SetAsInstalled(objectToReturn);
    // The win check waits for the displaced item to land, which is the last step of a swap.
    CheckWin();
}

// WinIE closes input as its first step, so calls made while it plays are ignored here.
void ShelfsGameController::CheckWin()
{
    if (_finished || !InputOpen() || !IsItemsOnPlaces()) return;
    StartRoutine(WinIE());
}

engine::Routine ShelfsGameController::WinIE()
{
    SetInput(false);
    if (_hintTrigger) _hintTrigger->ResetTimer();
    if (_sounds) {
        _sounds->PlayCompliment();
        _sounds->PlayDisappear();
    }
    for (const auto& shelf : _shelfs)
        for (const auto& item : shelf.spawnedItems) {
            if (!item) continue;
            auto* t = item->GetTransform();
            // An item still in flight is put on its slot first. The kill has to come before
            // DOScale, which tweens the same transform and would be stopped with the rest.
            t->SetPosition(item->GetInitPosition());
            engine::Tweens::KillTarget(t);
            engine::DOScale(t, 0.0f, _spawnScaleTime).SetEase(engine::Ease::InBack).SetLink(item->GetSceneObject());
        }
    co_await engine::WaitForSeconds{_spawnScaleTime};
    for (auto& shelf : _shelfs) {
        for (const auto& item : shelf.spawnedItems)
            if (item) engine::Object::Destroy(item->GetSceneObject());
        shelf.spawnedItems.clear();
        // The back takes the old front's sprite, so the finished colour stays visible while the
        // next front fades in over it.
        if (shelf.imageBack && shelf.imageFront) shelf.imageBack->SetSprite(shelf.imageFront->GetSprite());
    }
    _activeIteration += 1;
    // Counting starts at 1: with two iterations the first win gives 2 and play goes on, the second
    // gives 3 and the game ends.
    if (_activeIteration > _iterationsCount) {
        if (_hintTrigger) _hintTrigger->GetSceneObject()->SetActive(false);
        // Set before input reopens, so that CheckWin stays quiet from then on.
        _finished = true;
        GameEventManager::TriggerFinish();
        SetInput(true);
        co_return;
    }
    co_await NextInterationIE();
    SetInput(true);
    // As at the start, a shuffle that ended with every item home wins this iteration right away.
    CheckWin();
}

engine::Routine ShelfsGameController::NextInterationIE()
{
    co_await SpawnItems(true);
    if (_sounds) _sounds->PlayTask();
    co_await ShuffleItems();
    if (_hintTrigger) _hintTrigger->ResetTimer();
}

// Returns the transforms a hint should run between, or two nulls when there is nothing to show. If
// an item of shelf A stands on B and one of B's stands on A, the hint runs from the first to the
// second.
ShelfsGameController::Directions ShelfsGameController::GetHintDicrections() const
{
    if (_activeIteration > _iterationsCount) return {nullptr, nullptr};
    for (const auto& shelf : _shelfs)
        for (const auto& item : shelf.spawnedItems) {
            if (!item) continue;
            const auto* at = item->GetInitPositionTransform();
            bool home = false;
            // Any slot of its own shelf counts as home, the same rule IsItemsOnPlaces applies.
            for (const auto& slot : shelf.slots)
                if (slot && slot->GetTransform() == at) home = true;
            if (home) continue;
            // The first misplaced item: towards the first foreign item on its own shelf.
            for (const auto& slot : shelf.slots) {
                auto* occupant = FindItemOnSlot(slot.Get());
                if (occupant && HomeShelfOf(occupant) != &shelf) return {item->GetTransform(), occupant->GetTransform()};
            }
            return {nullptr, nullptr};
        }
    return {nullptr, nullptr};
}

} // namespace GameContents::VashmereCompany_sort_by_color_9e22d6e9
