/*
 * Runs the stage as cooperating routines: Run starts the opening, waits for the stage to end and
 * speaks the closing voice before completing the task StartGame returned. StartStageAsync queues
 * the items, then lets Create fill the slots and the row while the start clip plays. The idle hand
 * starts last, and its handle is kept so that End can stop it. The routines take their kinds by
 * value because each runs on across suspensions.
 */
#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_a56b7887/SecondStage.h"

#include "GameContents/kits/catch_base/Parts.h"
#include "GameContents/kits/catch_base/Pool.h"
#include "GameContents/kits/catch_base/RandomCollectionExtension.h"
#include "GameContents/kits/sort_by_type_kit/ClassWide.h"
#include "GameContents/kits/sort_by_type_kit/ItemDragView.h"
#include "GameContents/kits/sort_by_type_kit/SlotView.h"
#include "GameContents/kits/toolkit/core/ModuleContext.h"

#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "protocol/GameEventManager.h"

namespace GameContents::Drumhollow_sort_by_type_a56b7887 {

using CatchBase::RandomCollectionExtension;
using SortByTypeKit::ItemDragView;
using SortByTypeKit::SlotView;

engine::Task<> SecondStage::StartGame(std::shared_ptr<Settings> settings, ItemData item1, ItemData item2, ItemData item3)
{
    Block(true);
    _settings = std::move(settings);
    return OpenAndRun([&](engine::TaskCompletionSource<> done) {
        return Run(done, std::move(item1), std::move(item2), std::move(item3));
    });
}

engine::Routine SecondStage::Run(engine::TaskCompletionSource<> done, ItemData item1, ItemData item2, ItemData item3)
{
    // Not awaited: the stage can end while the opening still speaks, and Run must already be
    // waiting for that.
    StartRoutine(StartStageAsync(std::move(item1), std::move(item2), std::move(item3)));
    co_await AwaitingEnd();
    // The block raised by the last take stays on to the end.
    engine::AudioClipPtr closing = _settings->stopClip;
    // The stop clip comes first; a random compliment stands in when it is null.
    if (!closing) closing = RandomCollectionExtension::GetRandom(_settings->compliments);
    if (!closing) engine::Log::Warning("[SecondStage] no closing clip and no compliments: the game ends without a voice");
    co_await SpeakForItsLength(closing, true, id);
    done.TrySetResult();
}

engine::Routine SecondStage::StartStageAsync(ItemData item1, ItemData item2, ItemData item3)
{
    // Three kinds times kPerKind (2) give six queued items, queued before Create fills the row.
    QueueShuffled({&item1, &item2, &item3}, kPerKind);
    StartRoutine(Create(item1, item2, item3));
    co_await SpeakForItsLength(_settings->startClip, true, id);
    for (auto& ref : _row.items)
        if (auto* item = ref.Get()) item->SetInteractable(true);
    co_await SpeakForItsLength(_settings->taskClip, true, id);
    // Items can be touched from the end of the start clip, so the stage may end during the task
    // clip; then neither the repetition nor the hand may start.
    if (Ended()) co_return;
    ListenRepetition();
    _hintLoop = StartRoutine(IdleHand(action, [this] { return PointHand(); }));
}

engine::Routine SecondStage::Create(ItemData item1, ItemData item2, ItemData item3)
{
    int n = 0;
    for (auto* slot : {slotView1.Get(), slotView2.Get(), slotView3.Get()}) {
        const ItemData& kind = n == 0 ? item1 : n == 1 ? item2 : item3;
        if (slot) CreateSlot(kind, *slot);
        else engine::Log::Warning("[SecondStage] no slot " + std::to_string(n + 1) + " for " + kind.type);
        // Counted for a missing slot too, so kinds keep their slots: without slot 2, slot 3 still
        // gets item3.
        ++n;
    }
    co_await FillAndRise(_settings->audioAppear);
}

void SecondStage::CreateSlot(const ItemData& item1, SlotView& slot)
{
    slot.ConstructCell(item1.type, item1.offsetY, _settings->successAudio, _settings->errorAudio);
    // The slot's first cell holds a sample of its kind, without its plate.
    if (ItemDragView* sample = CreatItem(item1, GetTransform(), false)) {
        if (engine::Transform* cell = slot.Add(*sample)) sample->GetTransform()->SetParent(cell, true);
        else engine::Log::Warning("[SecondStage] the slot " + item1.type + " has no cell for its sample");
        // Set after the reparenting, so it is relative to the cell: an offsetY of 20 puts the
        // sample 20 units above the cell's origin.
        sample->GetTransform()->SetLocalPosition({0, item1.offsetY, 0});
        if (auto* plate = sample->bgItem.Get()) plate->SetEnabled(false);
    }
    TakeFrom(slot, [this] { return _settings->audioAppear; });
}

ItemDragView* SecondStage::CreatItem(const ItemData& itemData, engine::Transform* transform, bool enable)
{
    auto* item = ItemDragView::SpawnFrom(itemPool.Get(), transform);
    if (!item) return nullptr;
    auto* t = item->GetTransform();
    // Multiplies the spawned item's own scale, so 1 keeps it and 0.5 halves it.
    t->SetLocalScale(t->LocalScale() * itemData.scale);
    item->InitJumping(itemData.type, itemData.item, itemData.itemBg, itemData.offsetY);
    item->SetInteractable(enable);
    return item;
}

void SecondStage::End()
{
    // A repeated call does nothing, so the stage is closed once.
    if (Ended()) return;
    // Nothing is left to point at.
    if (_hintLoop.IsRunning()) StopRoutine(_hintLoop);
    CloseStage();
}

void SecondStage::Repetition() { StartRoutine(RepeatTask(_settings->taskClip, id)); }

bool SecondStage::PointHand()
{
    if (auto* item = _row.Front()) {
        SlotView* target = slotView3.Get();
        if (auto* s = slotView1.Get(); s && s->TextId() == item->TextId()) target = s;
        else if (auto* s2 = slotView2.Get(); s2 && s2->TextId() == item->TextId()) target = s2;
        if (auto* h = hint.Get(); h && target)
            h->MoveHint(item->GetTransform()->Position(), target->GetTransform()->Position(), [] {});
    }
    // True is returned even when the row has no front item or the hand could not be shown.
    return true;
}

} // namespace GameContents::Drumhollow_sort_by_type_a56b7887
