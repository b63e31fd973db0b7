#pragma once
#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_8ee3e3da/Settings.h"
#include "GameContents/kits/sort_by_type_kit/StageContract.h"

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"

#include <memory>
#include <vector>

namespace GameContents::Drumhollow_sort_by_type_8ee3e3da {

// One round: the slot drops in with the round's picture, a card per entry rises in a new order,
// the round's clips are spoken, and the right card in the slot ends the round.
class SecondStage : public SortByTypeKit::StageContract {
public:
    // The wait after the outro before the round is over; the clearing is expected within it.
    static constexpr float kClearing = 1.55f;

    engine::Ref<SortByTypeKit::SlotView> slotView;
    std::vector<engine::Ref<engine::Transform>> positionsItems;
    engine::Ref<CatchBase::Pool> itemPool;
    engine::Ref<CatchBase::HintController> hint;

    template <class V>
    void Fields(V& v)
    {
        v("slotView", slotView)("positionsItems", positionsItems)("itemPool", itemPool)("hint", hint);
    }

    // Plays the round of `item`; completes once the round is cleared away.
    engine::Task<> StartGame(std::shared_ptr<Settings> settings, const ItemData& item);
    void End() override;

    // The round's cards, one place per entry (the right card's place empties when it is seated).
    const std::vector<engine::Ref<SortByTypeKit::ItemDragView>>& Items() const { return _items; }

protected:
    void Repetition() override;

private:
    engine::Routine Run(engine::TaskCompletionSource<> done);
    engine::Routine StartStageAsync();
    void Create();
    engine::Tween CreateSlot(SortByTypeKit::SlotView& slot);
    engine::Sequence SpawnFromPool();
    SortByTypeKit::ItemDragView* CreatItem(const ItemData& itemData, engine::Transform* transform);
    void RightDrop(engine::SceneObject* card);

    std::shared_ptr<Settings> _settings;
    ItemData _item;
    std::vector<engine::Ref<SortByTypeKit::ItemDragView>> _items;
};

} // namespace GameContents::Drumhollow_sort_by_type_8ee3e3da
