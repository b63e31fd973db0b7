#pragma once
#include "GameContents/Drumhollow_sort_by_type_50143a50/Settings.h"
#include "GameContents/sort_by_type_kit/RefillingRow.h"
#include "GameContents/sort_by_type_kit/StageContract.h"

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace GameContents::CatchBase {
class Pool;
class HintController;
} // namespace GameContents::CatchBase

namespace GameContents::SortByTypeKit {
class ItemDragView;
class SlotView;
} // namespace GameContents::SortByTypeKit

namespace GameContents::Drumhollow_sort_by_type_50143a50 {

// The one stage: two containers, one per kind, each beginning its grid with a sample; eight
// items (four of each kind, shuffled) come three at a time into a row that closes its gaps,
// refills from the queue and is laid out again for the items it holds. Input is blocked while
// items arrive or move.
class SecondStage : public SortByTypeKit::StageContract {
public:
    static constexpr int kRow = 3;
    static constexpr int kPerKind = 4;

    engine::Ref<SortByTypeKit::SlotView> slotView1, slotView2;
    std::vector<engine::Ref<engine::Transform>> positionsItems, positionsItems2, positionsItems3;
    engine::Ref<CatchBase::Pool> itemPool;
    engine::Ref<CatchBase::HintController> hint;

    template <class V>
    void Fields(V& v)
    {
        v("slotView1", slotView1)("slotView2", slotView2)("positionsItems", positionsItems)(
            "positionsItems2", positionsItems2)("positionsItems3", positionsItems3)("itemPool", itemPool)("hint", hint);
    }

    // The whole game: the block, the music, the row's arrival, the voices, and at the end the
    // closing voice and the finish, then `onComplete`.
    engine::Routine StartGame(std::shared_ptr<Settings> settings, ItemData item1, ItemData item2,
                              std::function<void()> onComplete);
    void End() override;

    void StartHint();
    void StopHint();
    // The row, front first (an empty entry where no item stands).
    const std::vector<engine::Ref<SortByTypeKit::ItemDragView>>& Items() const { return _row.items; }
    std::size_t Queued() const { return _poolQueue.size(); }
    // The layout the row stands in: 3, 2 or 1 places.
    int Layout() const { return _layout; }

protected:
    void Repetition() override;
    void OnDisable() override;

private:
    void StartStageAsync(const ItemData& item1, const ItemData& item2);
    engine::Routine Create(ItemData item1, ItemData item2);
    void CreateSlot(const ItemData& item1, SortByTypeKit::SlotView& slot);
    SortByTypeKit::ItemDragView* CreatItem(const ItemData& itemData, engine::Transform* transform, bool enable);
    void SpawnFromPool(int i);
    void SpawnFromPool(int& i, bool enable);
    engine::Routine EventSlot(engine::Ref<SortByTypeKit::ItemDragView> item);
    engine::Routine PlayClip(engine::AudioClipPtr clip, bool needOffMegafone, std::function<void()> onComplete);
    engine::Routine HintRoutine(int generation);
    void Block(bool value);
    void Finish();

    std::shared_ptr<Settings> _settings;
    std::deque<ItemData> _poolQueue;
    SortByTypeKit::RefillingRow _row;
    bool action = false;
    std::function<void()> complete;
    int _hintGeneration = 0;
    int id = kNoVoice;
    int _layout = 3;
};

} // namespace GameContents::Drumhollow_sort_by_type_50143a50
