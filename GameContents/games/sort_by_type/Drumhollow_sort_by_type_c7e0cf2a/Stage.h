#pragma once
#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_c7e0cf2a/Settings.h"
#include "GameContents/kits/sort_by_type_kit/StageContract.h"

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"

#include <memory>
#include <vector>

namespace GameContents::CatchBase {
class RigboneProvider;
} // namespace GameContents::CatchBase

namespace GameContents::Drumhollow_sort_by_type_c7e0cf2a {

// One stage: the transport drives in with its main word and three words, the slots open, four
// cards rise (the stage's words and one odd word) and the three words go into the slots.
class Stage : public SortByTypeKit::StageContract {
public:
    static constexpr int kWords = 3;
    static constexpr int kCards = 4;

    std::vector<engine::Ref<SortByTypeKit::SlotView>> slotView;
    std::vector<engine::Ref<engine::Transform>> positionsItems;
    engine::Ref<CatchBase::Pool> itemPool;
    engine::Ref<CatchBase::RigboneProvider> transport;
    engine::Ref<engine::Button> mainWordVoice;
    engine::Ref<CatchBase::HintController> hint;

    template <class V>
    void Fields(V& v)
    {
        v("slotView", slotView)("positionsItems", positionsItems)("itemPool", itemPool)("transport", transport)(
            "mainWordVoice", mainWordVoice)("hint", hint);
    }

    // Plays the stage of `data`; completes once the transport has left.
    engine::Task<> StartGame(std::shared_ptr<Settings> settings, const StageData& data);
    void End() override;

    // The stage's cards in card-place order (a placed card's entry is emptied).
    const std::vector<engine::Ref<SortByTypeKit::ItemDragView>>& Items() const { return items; }
    void StartHint();
    void StopHint();
    void PlayVoice();

protected:
    void Repetition() override;
    void OnDestroy() override;

private:
    engine::Routine Run(engine::TaskCompletionSource<> done);
    engine::Routine StartStageAsync();
    void Create();
    engine::Sequence SpawnFromPool();
    SortByTypeKit::ItemDragView* CreatItem(const std::string& id, const ItemData& itemData, engine::Transform* transform,
                                           bool enable);
    void CreateSlot(SortByTypeKit::SlotView& slot);
    void Placed(engine::SceneObject* card);
    std::vector<const ItemData*> WordRecords() const;
    void TargetHint();
    void SetAnimatingWords(bool clear);

    std::shared_ptr<Settings> _settings;
    StageData _item;
    std::vector<engine::Ref<SortByTypeKit::ItemDragView>> items;
    int _hintGeneration = 0;
    int mainWordId = -1111;
    bool _listeningVoice = false;
};

} // namespace GameContents::Drumhollow_sort_by_type_c7e0cf2a
