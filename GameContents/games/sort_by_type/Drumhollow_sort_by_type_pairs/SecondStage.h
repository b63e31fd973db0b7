#pragma once
#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_pairs/Settings.h"
#include "GameContents/kits/sort_by_type_kit/StageContract.h"

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <memory>
#include <vector>

namespace GameContents::Drumhollow_sort_by_type_pairs {

// One turn, rebuilt for every pair of kinds: kind i's slot shows its parent figure at slot i and
// its item carries its child figure at item place i; the turn is over once both items have
// arrived in their slots.
class SecondStage : public SortByTypeKit::StageContract {
public:
    std::vector<engine::Ref<SortByTypeKit::SlotView>> slotView;
    std::vector<engine::Ref<engine::Transform>> positionsItems;
    std::vector<Orientation> orientationItems;
    engine::Ref<CatchBase::Pool> itemPool;
    engine::Ref<CatchBase::HintController> hint;

    template <class V>
    void Fields(V& v)
    {
        v("slotView", slotView)("positionsItems", positionsItems)("orientationItems", orientationItems)(
            "itemPool", itemPool)("hint", hint);
    }

    // Plays the turn of `itemDatas` with its task clip (the intro only before the first turn);
    // completes once the turn is over (after the last one, once its closing voice has been spoken).
    engine::Task<> StartGame(std::shared_ptr<Settings> settings, std::vector<ItemData> itemDatas, engine::AudioClipPtr task,
                             engine::AudioClipPtr intro, bool isEnd);
    void End() override;

    void StartHint();
    void StopHint();
    bool HintLoopRunning() const { return _hintLoop.IsRunning(); }
    // The turn's items, entry i at item place i (emptied once it has arrived).
    const std::vector<engine::Ref<SortByTypeKit::ItemDragView>>& Items() const { return items; }

protected:
    void Repetition() override;

private:
    engine::Routine Run(engine::TaskCompletionSource<> done, engine::AudioClipPtr intro);
    engine::Routine StartStageAsync(engine::AudioClipPtr intro);
    void Create();
    void CreateSlot(const ItemData& item1, SortByTypeKit::SlotView& slot);
    SortByTypeKit::ItemDragView* CreatItem(const ItemData& itemData, engine::Transform* transform, bool enable,
                                           Orientation orientation);
    void Arrived(engine::SceneObject* item);
    // The hand from the first piece left to the slot of its kind.
    bool PointHand();

    std::vector<ItemData> _itemDatas;
    bool action = false;
    std::shared_ptr<Settings> _settings;
    std::vector<engine::Ref<SortByTypeKit::ItemDragView>> items;
    engine::AudioClipPtr _taskClip;
    bool _isEnd = false;
    bool played = false;
    int _hintGeneration = 0;
    engine::RoutineHandle _hintLoop;
    int id = kNoVoice;
};

} // namespace GameContents::Drumhollow_sort_by_type_pairs
