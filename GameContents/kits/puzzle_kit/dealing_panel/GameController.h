#pragma once
#include "GameContents/kits/puzzle_kit/dealing_panel/DistributionPosition.h"
#include "GameContents/kits/puzzle_kit/dealing_panel/ItemDrag.h"
#include "GameContents/kits/puzzle_kit/dealing_panel/ObjectPuzzle.h"

#include "GameContents/kits/counting_kit/HintControllers.h"
#include "GameContents/kits/puzzle_kit/AudioPlayer.h"
#include "GameContents/kits/puzzle_kit/RandomShuffle.h"
#include "GameContents/kits/puzzle_kit/RepetitionVoice.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

#include <deque>
#include <functional>

namespace GameContents::PuzzleKit {

class ItemDrag;

// Deals the puzzle's pieces, in random order, into the panel's two or three places and closes
// the row up after each placement; when the board is full it moves to the centre, the panel
// leaves, the closing voice is spoken and finish is raised.
class GameController : public engine::Behaviour {
public:
    static constexpr float DELAY_1 = 1.0f;
    static constexpr float DELAY_2 = 1.5f;
    static constexpr int kTwoPlaces = 4; // pieces for which the panel shows two places; more show three

    ObjectPuzzle objectPuzzle;
    engine::Ref<AudioPlayer> audioPlayer;
    Music gamesMusic;
    SoundEffect appearance, disappearance;
    engine::Ref<RepetitionVoice> repetitionVoice;
    engine::Ref<engine::Transform> positionSlot, positionPanel;
    engine::Ref<DistributionPosition> distributionPosition;
    engine::Ref<CountingKit::HintDragController> hint;
    std::vector<engine::Ref<engine::SceneObject>> BlueprintsItemSlotList;
    // The silhouette form's closing: the finished picture fades in over the faded slots.
    engine::Ref<engine::Image> finalImage;
    engine::Ref<engine::CanvasGroup> slotsGroup;
    CarryForm form = CarryForm::Drag;

    std::deque<engine::Ref<ItemDrag>> poolQueue;
    std::vector<engine::Ref<ItemDrag>> itemList;
    float arrDelay[4] = {0.5f, 0.7f, 0.9f, 1.1f};
    int countItem = 0;
    int countPoolItem = 0;

    template <class V>
    void Fields(V& v)
    {
        v("objectPuzzle", objectPuzzle)("audioPlayer", audioPlayer)("gamesMusic", gamesMusic)("appearance", appearance)(
            "disappearance", disappearance)("repetitionVoice", repetitionVoice)("positionSlot", positionSlot)(
            "positionPanel", positionPanel)("distributionPosition", distributionPosition)("hint", hint)(
            "BlueprintsItemSlotList", BlueprintsItemSlotList)("finalImage", finalImage)("slotsGroup", slotsGroup);
    }

    template <class T>
    static std::vector<T> RandomShuffle(const std::vector<T>& list)
    {
        return PuzzleKit::RandomShuffle(list);
    }
    // A new, inactive piece from `blueprint`, waiting at `place`, wired to this controller.
    ItemDrag* CreatItem(engine::SceneObject* blueprint, engine::Transform* place);
    // Deals the next pooled piece into `place` as place number `index`.
    std::function<void()> SpawnFromPool(int index, engine::Transform* place);
    // Deals at the next tween update, after whatever the calling step still does.
    void NewItem(int index, const std::vector<engine::Ref<engine::Transform>>& places);
    // The row's entry at `b` becomes place number `a` and moves there.
    void MoveArr(int a, int b, const std::vector<engine::Ref<engine::Transform>>& places);
    void CalculPuzzle(int index);
    void BlockedStart(int) {}
    void InitHint();
    void InitStopHint();

protected:
    void Start() override;

private:
    void RemoveAt(int position);
    void Finish();
    engine::Routine Closing();
    void SilhouetteFinish();
    engine::Routine SilhouetteClosing();
    // The finger form leaves a held or placed piece where it is, under its new place.
    bool Stays(const ItemDrag* piece) const;
    static engine::Transform* At(const std::vector<engine::Ref<engine::Transform>>& places, int i);
};

} // namespace GameContents::PuzzleKit
