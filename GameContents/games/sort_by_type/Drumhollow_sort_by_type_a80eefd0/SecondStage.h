#pragma once
#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_a80eefd0/Trash.h"
#include "GameContents/kits/sort_by_type_kit/StageContract.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"

#include <deque>
#include <functional>
#include <vector>

namespace GameContents::Drumhollow_sort_by_type_a80eefd0 {

// One piece still to come: the kind it must match and its picture.
struct ItemData {
    int Id = 0;
    std::shared_ptr<engine::Sprite> Sprites;
};

// The drag stage: a container per chosen kind drops in, the pieces rise three at a time and the
// child drags each into the container of its kind.
class SecondStage : public SortByTypeKit::StageContract {
public:
    static constexpr int kBatch = 3;

    engine::Ref<CatchBase::Pool> slotPool;
    engine::Ref<CatchBase::Pool> itemPool;
    engine::AudioClipPtr startClip, taskClip, stopClip;
    engine::AudioClipPtr audioAppear;
    engine::Ref<engine::Transform> back;
    std::vector<engine::Ref<engine::Transform>> positionsSlots;
    std::vector<engine::Ref<engine::Transform>> positionsItems;
    engine::Ref<CatchBase::HintController> hint;

    template <class V>
    void Fields(V& v)
    {
        v("slotPool", slotPool)("itemPool", itemPool)("startClip", startClip)("taskClip", taskClip)("stopClip", stopClip)(
            "audioAppear", audioAppear)("back", back)("positionsSlots", positionsSlots)("positionsItems", positionsItems)(
            "hint", hint);
    }

    // Completes once the last piece is in; the closing clip is still being spoken then.
    engine::Task<> StartGame(const ChosenSet& settings);
    void End() override;

    void StartHint();
    void StopHint();

    std::size_t Queued() const { return _poolQueue.size(); }

protected:
    void Repetition() override;

private:
    engine::Routine Run(ChosenSet settings, engine::TaskCompletionSource<> done);
    void StartStageAsync(const ChosenSet& settings);
    void Create(const ChosenSet& settings);
    engine::Sequence SpawnFromPool(int count, bool enable);
    engine::SceneObject* CreatItem(const ItemData& itemData, int i, bool enable);
    void RightDrop(engine::Ref<SortByTypeKit::SlotView> container, engine::SceneObject* piece);
    void Placed(engine::SceneObject* piece);
    // The hand from a piece still out to the bin of its kind; false when no piece is left.
    bool PointHand();
    engine::Routine PlayClip(engine::AudioClipPtr clip, std::function<void()> onComplete, bool needOffMegafone);
    void StepA();
    void StepB();

    std::deque<ItemData> _poolQueue;
    bool _action = false;
    engine::RoutineHandle _hintCorutine;
    int _id = kNoVoice;
    int _itemsDropCount = 0;
    // Pieces handed out in the current batch (three, or fewer at the end of the queue).
    int _batchSize = 0;
};

} // namespace GameContents::Drumhollow_sort_by_type_a80eefd0
