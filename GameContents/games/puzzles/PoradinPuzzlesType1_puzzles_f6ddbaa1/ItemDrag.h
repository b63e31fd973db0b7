#pragma once
#include "GameContents/games/puzzles/PoradinPuzzlesType1_puzzles_f6ddbaa1/GameController.h"

#include "GameContents/kits/counting_kit/CanvasDragItem.h"
#include "GameContents/kits/puzzle_kit/IntEventDispatcher.h"

#include "engine/tween/Sequence.h"

#include <optional>

namespace GameContents::PoradinPuzzlesType1_puzzles_f6ddbaa1 {

// A piece of the picture: pressed it grows and speaks, dragged it follows the finger; dropped
// nowhere it eases home, dropped after a wrong slot it shakes home and rests a second, taken by
// its own slot it settles there and tells the controller.
class ItemDrag : public CountingKit::CanvasDragItem {
public:
    ItemDrag() : CountingKit::CanvasDragItem(true) {}

    PuzzleKit::ObjectSound objectSound;
    engine::Ref<engine::CanvasGroup> canvasGroupShadow;
    engine::Ref<engine::CanvasGroup> canvasGroupLine;
    PuzzleKit::IntEventDispatcher eventItem;

    engine::Ref<GameController> gameController;
    engine::Ref<PuzzleKit::AudioPlayer> audioPlayer;
    std::optional<bool> inSlot; // unset: no slot entered in this drag; false: another piece's slot

    template <class V>
    void Fields(V& v)
    {
        v("objectSound", objectSound)("canvasGroup", canvasGroup)("canvasGroupShadow", canvasGroupShadow)(
            "canvasGroupLine", canvasGroupLine)("id", id);
    }

    void SetInSlot(bool value) { inSlot = value; }

    void Init(GameController* controller, PuzzleKit::AudioPlayer* player);
    void CheckMove();
    engine::Sequence WinAnimation();
    void ApperObjectSound();

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

protected:
    // The piece's place comes to the front with it.
    void CarryBegins() override;
    // Moved by the pointer's steps, which also keep the hint away.
    void Carry(engine::PointerEventData& eventData) override;
    void Dropped() override { CheckMove(); }

private:
    void Play(const engine::AudioClipPtr& clip);
    void ArmHint();
};

} // namespace GameContents::PoradinPuzzlesType1_puzzles_f6ddbaa1
