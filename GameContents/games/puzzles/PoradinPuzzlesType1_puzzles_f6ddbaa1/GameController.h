#pragma once
#include "GameContents/games/puzzles/PoradinPuzzlesType1_puzzles_f6ddbaa1/Item.h"

#include "GameContents/kits/counting_kit/HintControllers.h"
#include "GameContents/kits/puzzle_kit/AudioPlayer.h"
#include "GameContents/kits/puzzle_kit/RandomShuffle.h"
#include "GameContents/kits/puzzle_kit/RepetitionVoice.h"

#include "engine/ui/CanvasGroup.h"

#include <deque>

namespace GameContents::PoradinPuzzlesType1_puzzles_f6ddbaa1 {

class ItemDrag;

// Plays the scene's puzzles one after another: the picture fades in, the pieces fly in to
// shuffled start places, the task is spoken; each piece placed counts, and a finished picture
// celebrates, speaks about its object and falls away for the next one. Finish after the last.
class GameController : public engine::Behaviour {
public:
    static constexpr float DELAY_1 = 0.5f;
    static constexpr float DELAY_2 = 3.0f;
    static constexpr int kMaxPieces = 4;

    engine::Ref<PuzzleKit::AudioPlayer> audioPlayer;
    PuzzleKit::Music gamesMusic;
    PuzzleKit::SoundEffect appearance;
    PuzzleKit::SoundEffect poster;
    engine::Ref<PuzzleKit::RepetitionVoice> repetitionVoice;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    std::vector<Item> itemList;
    std::vector<engine::Ref<engine::SceneObject>> itemPositionsList;
    engine::Ref<engine::SceneObject> positionSlot;
    engine::Ref<CountingKit::HintDragController> hint;

    std::deque<Item> poolQueue;
    Item currentItem;
    float arrDelay[kMaxPieces] = {1.0f, 1.3f, 1.6f, 1.9f};
    float arrDelay1[kMaxPieces] = {1.0f, 1.25f, 1.5f, 1.75f};
    std::vector<engine::Ref<ItemDrag>> itemDragList;
    std::vector<engine::Ref<ItemDrag>> itemDragHint;
    engine::Ref<engine::SceneObject> itemObject;
    int countItem = 0;
    bool finalObject = false;

    template <class V>
    void Fields(V& v)
    {
        v("audioPlayer", audioPlayer)("gamesMusic", gamesMusic)("appearance", appearance)("poster", poster)(
            "repetitionVoice", repetitionVoice)("canvasGroup", canvasGroup)("itemList", itemList)(
            "itemPositionsList", itemPositionsList)("positionSlot", positionSlot)("hint", hint);
    }

    void SpawnFromPool();
    void CalculPuzzle(int id);
    void InitHint();
    void InitStopHint();

    template <class T>
    static std::vector<T> RandomShuffle(const std::vector<T>& list)
    {
        return PuzzleKit::RandomShuffle(list);
    }
    // An instance of `blueprint` as a child of `place`, standing where the place stands.
    static engine::SceneObject* CreatItem(engine::SceneObject* blueprint, engine::Transform* place);

protected:
    void Start() override;

private:
    void EndPuzzle();
};

} // namespace GameContents::PoradinPuzzlesType1_puzzles_f6ddbaa1
