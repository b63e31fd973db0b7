#pragma once
#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_a56b7887/Settings.h"
#include "GameContents/kits/sort_by_type_kit/RefillStage.h"

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <deque>
#include <memory>
#include <vector>

namespace GameContents::SortByTypeKit {
class ItemDragView;
class SlotView;
} // namespace GameContents::SortByTypeKit

namespace GameContents::Drumhollow_sort_by_type_a56b7887 {

// The one stage: three slots, each showing a sample of its kind in its grid's first cell; six
// items (two of each kind, shuffled) come through a row of up to three that closes up, refills
// and is laid out again after every take. Input is blocked while items jump and the row moves.
class SecondStage : public SortByTypeKit::RefillStage<ItemData> {
public:
    static constexpr int kPerKind = 2;

    engine::Ref<SortByTypeKit::SlotView> slotView1, slotView2, slotView3;

    template <class V>
    void Fields(V& v)
    {
        v("slotView1", slotView1)("slotView2", slotView2)("slotView3", slotView3)("positionsItems", positionsItems)(
            "positionsItems2", positionsItems2)("positionsItems3", positionsItems3)("itemPool", itemPool)("hint", hint);
    }

    // The whole stage; completes once the closing voice has been spoken.
    engine::Task<> StartGame(std::shared_ptr<Settings> settings, ItemData item1, ItemData item2, ItemData item3);
    void End() override;

    bool HintLoopRunning() const { return _hintLoop.IsRunning(); }

protected:
    void Repetition() override;

private:
    engine::Routine Run(engine::TaskCompletionSource<> done, ItemData item1, ItemData item2, ItemData item3);
    engine::Routine StartStageAsync(ItemData item1, ItemData item2, ItemData item3);
    engine::Routine Create(ItemData item1, ItemData item2, ItemData item3);
    void CreateSlot(const ItemData& item1, SortByTypeKit::SlotView& slot);
    SortByTypeKit::ItemDragView* CreatItem(const ItemData& itemData, engine::Transform* transform, bool enable) override;
    // The hand from the row's front piece to its container (the third unless another matches).
    bool PointHand();

    std::shared_ptr<Settings> _settings;
    int id = kNoVoice;
    engine::RoutineHandle _hintLoop;
};

} // namespace GameContents::Drumhollow_sort_by_type_a56b7887
