/*
 * Plays one turn per StartGame call, reusing the same stage and slots. Two routines run side by
 * side: one builds the turn, speaks the clips and opens the items for dragging, while the other
 * waits for the end and then clears the turn away or speaks the closing voice. Slots report
 * arrivals, which empty entries of the shared item list; when no entry is left the turn ends. The
 * hand hint reads the same list to choose what to point at.
 */
#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_pairs/SecondStage.h"

#include "GameContents/kits/catch_base/AnimationTweenController.h"
#include "GameContents/kits/catch_base/Parts.h"
#include "GameContents/kits/catch_base/Pool.h"
#include "GameContents/kits/catch_base/RandomCollectionExtension.h"
#include "GameContents/kits/sort_by_type_kit/ItemDragView.h"
#include "GameContents/kits/sort_by_type_kit/SlotView.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "protocol/GameEventManager.h"

#include <algorithm>

namespace GameContents::Drumhollow_sort_by_type_pairs {

using CatchBase::AnimationTweenController;
using SortByTypeKit::ItemDragView;
using SortByTypeKit::SlotView;
using SortByTypeKit::WhileThere;

engine::Task<> SecondStage::StartGame(std::shared_ptr<Settings> settings, std::vector<ItemData> itemDatas,
                                      engine::AudioClipPtr task, engine::AudioClipPtr intro, bool isEnd)
{
    // The turn's data is stored before OpenAndRun, since the routines behind it read these members
    // instead of taking them as arguments.
    _isEnd = isEnd;
    _taskClip = std::move(task);
    // Last turn's items are on their way out: the pool forgets them.
    if (auto* pool = itemPool.Get()) pool->SetPool().Clear();
    _itemDatas = std::move(itemDatas);
    _settings = std::move(settings);
    return OpenAndRun([&](engine::TaskCompletionSource<> done) { return Run(done, std::move(intro)); });
}

engine::Routine SecondStage::Run(engine::TaskCompletionSource<> done, engine::AudioClipPtr intro)
{
    // Started without being awaited, so this routine can notice the end of the turn while the
    // intro or task clip is still being spoken.
    StartRoutine(StartStageAsync(std::move(intro)));
    co_await AwaitingEnd();
    if (_isEnd) {
        engine::AudioClipPtr closing = _settings->endClip;
        if (!closing) closing = CatchBase::RandomCollectionExtension::GetRandom(_settings->complements);
        if (!closing) engine::Log::Warning("[SecondStage] no end clip and no complements: the game ends without a voice");
        co_await SpeakForItsLength(closing, true, id);
    } else {
        if (auto* pool = itemPool.Get())
            for (auto& [key, ref] : pool->SetPool().SetActiveObjects())
                if (auto* object = ref.Get()) {
                    // The tween finishes long after this loop, so its callback keeps a Ref and
                    // checks it before destroying the object.
                    engine::Ref<engine::SceneObject> gone = object;
                    AnimationTweenController::ScaleTransformReverse(object->GetTransform()).OnComplete([gone] {
                        if (auto* o = gone.Get()) engine::Object::Destroy(o);
                    });
                }
        for (auto& ref : slotView)
            if (auto* slot = ref.Get()) AnimationTweenController::ScaleTransformReverse(slot->GetTransform());
    }
    // The shrinking tweens are not awaited: between turns the caller goes on to its fade while
    // they still play. After the last turn this comes only once the closing voice has been spoken.
    done.TrySetResult();
}

engine::Routine SecondStage::StartStageAsync(engine::AudioClipPtr intro)
{
    // Both entries start empty and are filled by index in Create. One that gets no item stays
    // null, and the later loops skip it.
    items.assign(2, {});
    Create();
    // The flag belongs to the stage, not to the turn, so it outlives StartGame calls and keeps the
    // intro to the first turn.
    if (!played) {
        played = true;
        co_await SpeakForItsLength(std::move(intro), true, id);
    }
    // Items are unlocked after the intro but before the task clip, so the player can already drag
    // while the task is spoken.
    for (auto& ref : items)
        if (auto* item = ref.Get()) {
            item->SetInteractable(true);
            // The start position is taken from the item's place, not from wherever the item is at
            // this moment.
            if (auto* parent = item->GetTransform()->Parent()) item->SetNewStartPosition(parent->Position());
        }
    co_await SpeakForItsLength(_taskClip, true, id);
    // Both items may have arrived while the clips were spoken.
    if (Ended()) co_return;
    ListenRepetition();
    StartHint();
}

void SecondStage::Create()
{
    engine::Log::Info("!!!!!!!");
    if (_itemDatas.size() > slotView.size() || _itemDatas.size() > positionsItems.size())
        engine::Log::Warning("[SecondStage] fewer slots or item places than kinds in the turn: the rest is left out");
    for (std::size_t i = 0; i < _itemDatas.size() && i < slotView.size(); ++i)
        if (auto* slot = slotView[i].Get()) CreateSlot(_itemDatas[i], *slot);
    // The loop is also bounded by the two entries of the item list, so a longer turn cannot write
    // past it.
    for (std::size_t i = 0; i < _itemDatas.size() && i < positionsItems.size() && i < items.size(); ++i) {
        // A place without an orientation entry counts as facing left.
        const Orientation facing = i < orientationItems.size() ? orientationItems[i] : Orientation::Left;
        items[i] = CreatItem(_itemDatas[i], positionsItems[i].Get(), false, facing);
    }
    // A turn with no item to place would never end.
    if (std::none_of(items.begin(), items.end(), [](auto& ref) { return bool(ref.Get()); })) {
        engine::Log::Warning("[SecondStage] the turn has no item: it ends at once");
        End();
    }
}

void SecondStage::CreateSlot(const ItemData& item1, SlotView& slot)
{
    slot.ConstructFigure(item1.type, item1.parent, item1.Orientation, item1.voice, _settings->successAudio,
                         _settings->wrongAudio);
    engine::Ref<SecondStage> self = this;
    // The handler holds a Ref to the stage, so an arrival reported after the stage is gone does
    // nothing.
    slot.eventSlot.Add([self](engine::SceneObject* item) {
        if (auto* s = self.Get()) s->Arrived(item);
    });
    AnimationTweenController::ScaleTransform(slot.GetTransform());
}

ItemDragView* SecondStage::CreatItem(const ItemData& itemData, engine::Transform* transform, bool enable,
                                     Orientation orientation)
{
    if (!transform) {
        engine::Log::Warning("[SecondStage] no item place for " + itemData.type);
        return nullptr;
    }
    auto* item = ItemDragView::SpawnFrom(itemPool.Get(), transform);
    if (!item) return nullptr;
    // The figure is mirrored only if its template faces the other way than its place: a kind
    // facing right at a left-facing place is flipped, one facing left is not. The two callbacks
    // let the item stop the hint and start it again.
    item->InitWithFigure(itemData.type, itemData.child, orientation != itemData.Orientation,
                         WhileThere(this, &SecondStage::StopHint), WhileThere(this, &SecondStage::StartHint));
    item->SetInteractable(enable);
    AnimationTweenController::ScaleTransform(item->GetTransform());
    return item;
}

void SecondStage::Arrived(engine::SceneObject* item)
{
    // The hint loop is given this flag, which makes the hand skip its tick after an arrival.
    action = true;
    // The entry is emptied, not erased, so the remaining indices still match the item places. The
    // item itself stays in the scene.
    for (auto& ref : items)
        if (ref.Get() && ref->GetSceneObject() == item) ref = nullptr;
    if (std::none_of(items.begin(), items.end(), [](auto& ref) { return bool(ref.Get()); })) End();
}

void SecondStage::End()
{
    // Create and Arrived both lead here; the check keeps a stage that has already ended from being
    // closed twice.
    if (Ended()) return;
    CloseStage();
    // After the last turn nothing is left to point at.
    if (_isEnd) StopHint();
}

void SecondStage::Repetition() { StartRoutine(RepeatTask(_taskClip, id)); }

void SecondStage::StartHint()
{
    StopHint();
    // Must be read after StopHint, which raises the counter. If it goes from 4 to 5 there, this
    // loop keeps 5 and runs until the next StopHint makes it 6; a copy taken earlier would be
    // stale from the start.
    const int generation = _hintGeneration;
    _hintLoop = StartRoutine(IdleHand(
        action, [this] { return PointHand(); }, [this, generation] { return generation == _hintGeneration; }));
}

void SecondStage::StopHint()
{
    // Raising the counter makes an older loop's own check fail, whether or not its handle still
    // counts as running.
    ++_hintGeneration;
    if (_hintLoop.IsRunning()) StopRoutine(_hintLoop);
}

bool SecondStage::PointHand()
{
    ItemDragView* item = nullptr;
    // The assignment in the condition leaves item null when every entry is empty, so no hand is
    // shown then.
    for (auto& ref : items)
        if ((item = ref.Get())) break;
    SlotView* target = nullptr;
    // The slot is found by kind and not by index, so the hand is right whatever order the slots
    // are in.
    for (auto& ref : slotView)
        if (auto* slot = ref.Get(); slot && item && slot->TextId() == item->TextId()) {
            target = slot;
            break;
        }
    if (auto* h = hint.Get(); h && item && target)
        h->MoveHint(item->GetTransform()->Position(), target->GetTransform()->Position(), [] {});
    return true;
}

} // namespace GameContents::Drumhollow_sort_by_type_pairs
