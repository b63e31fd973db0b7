#pragma once
#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_50143a50/Settings.h"
#include "GameContents/kits/sort_by_type_kit/RefillStage.h"

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace GameContents::SortByTypeKit {
class ItemDragView;
class SlotView;
} // namespace GameContents::SortByTypeKit

namespace GameContents::Drumhollow_sort_by_type_50143a50 {

// The one stage: two containers, one per kind, each beginning its grid with a sample; eight
// items (four of each kind, shuffled) come three at a time into a row that closes its gaps,
// refills from the queue and is laid out again for the items it holds. Input is blocked while
// items arrive or move.
class SecondStage : public SortByTypeKit::RefillStage<ItemData> {
public:
    static constexpr int kPerKind = 4;

    engine::Ref<SortByTypeKit::SlotView> slotView1, slotView2;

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

protected:
    void Repetition() override;
    void OnDisable() override;

private:
    void StartStageAsync(const ItemData& item1, const ItemData& item2);
    engine::Routine Create(ItemData item1, ItemData item2);
    void CreateSlot(const ItemData& item1, SortByTypeKit::SlotView& slot);
    SortByTypeKit::ItemDragView* CreatItem(const ItemData& itemData, engine::Transform* transform, bool enable) override;
    engine::Routine PlayClip(engine::AudioClipPtr clip, bool needOffMegafone, std::function<void()> onComplete);
    // The hand from the row's front piece to its container (the second one's right side).
    bool PointHand();
    void Finish();

    std::shared_ptr<Settings> _settings;
    std::function<void()> complete;
    int _hintGeneration = 0;
    int id = kNoVoice;
};

} // namespace GameContents::Drumhollow_sort_by_type_50143a50
