#pragma once
#include "GameContents/kits/catch_base/RandomCollectionExtension.h"
#include "GameContents/kits/sort_by_type_kit/ClassWide.h"
#include "GameContents/kits/sort_by_type_kit/RefillingRow.h"
#include "GameContents/kits/sort_by_type_kit/SlotView.h"
#include "GameContents/kits/sort_by_type_kit/StageContract.h"
#include "GameContents/kits/toolkit/core/ModuleContext.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

#include <deque>
#include <initializer_list>
#include <vector>

namespace GameContents::SortByTypeKit {

// A stage whose items come through the refilling row: the row, its queue of records and the
// places of its three layouts. After every take the row closes up, the next record enters the
// freed place and the row is laid out again, with the module's input blocked meanwhile; the
// stage ends when the row and the queue are both empty. Each module makes its items.
template <class Data>
class RefillStage : public StageContract {
public:
    std::vector<engine::Ref<engine::Transform>> positionsItems, positionsItems2, positionsItems3;
    engine::Ref<CatchBase::Pool> itemPool;
    engine::Ref<CatchBase::HintController> hint;

    // The row, front first (an empty entry where no item stands).
    const std::vector<engine::Ref<ItemDragView>>& Items() const { return _row.items; }
    std::size_t Queued() const { return _poolQueue.size(); }
    // The layout the row stands in: 3, 2 or 1 places.
    int Layout() const { return _layout; }

protected:
    // A new item of `data` under `place`, taking touches when `enable`; null when none was made.
    virtual ItemDragView* CreatItem(const Data& data, engine::Transform* place, bool enable) = 0;

    void Block(bool value) { Context().template Family<SortByTypeClassWide>().EventBlock.Raise(value); }
    void OnDisable() override
    {
        // The block is the module's: nobody hears it once the stage is gone.
        Context().template Family<SortByTypeClassWide>().EventBlock.Clear();
    }

    // The first fill of entry `i`, below the screen until the row rises.
    void SpawnFromPool(int i)
    {
        _row.EnterNext(_poolQueue, i, positionsItems, GetTransform(), true,
                       [this](const Data& data, engine::Transform* place) { return CreatItem(data, place, true); });
    }

    // The queue: `perKind` records of each of `kinds`, in a random order; the row empty.
    void QueueShuffled(std::initializer_list<const Data*> kinds, int perKind)
    {
        std::vector<Data> all;
        for (const Data* kind : kinds)
            for (int i = 0; i < perKind; ++i) all.push_back(*kind);
        const auto shuffled = CatchBase::RandomCollectionExtension::GetUniqueRandoms(all).Enumerate();
        _poolQueue = std::deque<Data>(shuffled.begin(), shuffled.end());
        _row.Reset();
    }

    // The row's first fill below the screen; a second later it rises, sounding `appear`, and the
    // input is free again.
    engine::Routine FillAndRise(engine::AudioClipPtr appear)
    {
        for (int i = 0; i < RefillingRow::kPlaces; ++i) SpawnFromPool(i);
        co_await engine::WaitForSeconds{1.0f};
        co_await _row.Rise(std::move(appear));
        Block(false);
    }

    // Every piece `slot` takes is a take of this stage, its row's refill sounding `appear()`.
    template <class Appear>
    void TakeFrom(SlotView& slot, Appear appear)
    {
        engine::Ref<RefillStage> self = this;
        slot.eventSlot.Add([self, appear](engine::SceneObject* taken) {
            auto* s = self.Get();
            auto* item = taken ? taken->GetComponent<ItemDragView>() : nullptr;
            if (s && item) s->StartRoutine(s->ItemTaken(item, appear()));
        });
    }

    // `item` went into its slot: the row refills and is laid out, or the stage ends (the block
    // raised for the take then stays on to the end).
    engine::Routine ItemTaken(engine::Ref<ItemDragView> item, engine::AudioClipPtr appear)
    {
        Block(true);
        action = true;
        const bool goesOn = _row.Refill(
            item.Get(), _poolQueue, positionsItems, positionsItems2, positionsItems3, GetTransform(), appear,
            [this](const Data& data, engine::Transform* place) { return CreatItem(data, place, true); }, _layout);
        if (!goesOn) {
            End();
            co_return;
        }
        co_await engine::WaitForSeconds{0.5f};
        Block(false);
    }

    std::deque<Data> _poolQueue;
    RefillingRow _row;
    // A take since the hint last looked.
    bool action = false;
    int _layout = 3;
};

} // namespace GameContents::SortByTypeKit
