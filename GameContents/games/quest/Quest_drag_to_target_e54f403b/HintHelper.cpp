/*
 * Picks the pair of transforms the idle hand should show and hands it to the hint controller. It
 * runs on each OnHint and at the end of each canvas move, reading the current stage afresh, so the
 * hint follows what is already placed. Its own targetItems are the sled slots, while the stage's
 * targetItems are the places to unload to; pairs are matched by ID.
 */
#include "GameContents/games/quest/Quest_drag_to_target_e54f403b/HintHelper.h"

#include "GameContents/games/quest/Quest_drag_to_target_e54f403b/DragItem.h"
#include "GameContents/games/quest/Quest_drag_to_target_e54f403b/GameController.h"
#include "GameContents/games/quest/Quest_drag_to_target_e54f403b/ScrollCanvas.h"
#include "GameContents/games/quest/Quest_drag_to_target_e54f403b/Stage.h"
#include "GameContents/games/quest/Quest_drag_to_target_e54f403b/TargetItem.h"

namespace GameContents::Quest_drag_to_target_e54f403b {

// Subscribes in Awake so that it is already listening when the controller raises its first hint.
void HintHelper::Awake()
{
    if (auto* game = gameController.Get()) game->OnHint.Add(this, &HintHelper::ActivateHint);
    if (auto* canvas = scrollCanvas.Get()) canvas->OnEndMoveCanvas.Add(this, &HintHelper::ActivateHint);
    _listening = true;
}

void HintHelper::OnDestroy()
{
    if (!_listening) return;
    _listening = false;
    if (auto* game = gameController.Get()) game->OnHint.Remove(this, &HintHelper::ActivateHint);
    if (auto* canvas = scrollCanvas.Get()) canvas->OnEndMoveCanvas.Remove(this, &HintHelper::ActivateHint);
}

// Each arming replaces the one before: the last matching pair wins, a loaded sled slot over a
// stage item; with no pair the timer is left as it was.
void HintHelper::ActivateHint()
{
    auto* game = gameController.Get();
    auto* stage = game ? game->CurrentStage() : nullptr;
    auto* hint = game ? game->GetHintController() : nullptr;
    if (!stage || !hint) return;
    engine::Ref<HintHelper> self(this);
    // Passed along with the pair so the hint controller can ask for a new choice; the Ref turns
    // the call into nothing once this helper is gone.
    auto again = [self] {
        if (auto* helper = self.Get()) helper->ActivateHint();
    };
    // Loading pairs: an item with ID 2 is matched with a sled slot of ID 2 that is still free.
    for (auto& i : stage->dragItems) {
        auto* item = i.Get();
        if (!item) continue;
        for (auto& s : targetItems) {
            auto* slot = s.Get();
            if (slot && item->ID() == slot->ID() && !slot->Filled())
                hint->StartHint(item->GetTransform(), slot->TargetTransform(), again);
        }
    }
    if (stage->targetItems.empty()) return;
    // Unloading pairs need a filled sled slot. With target 1 and sled slot 1 filled, this pair
    // replaces an item 2 and free slot 2 pair armed above.
    for (auto& t : stage->targetItems) {
        auto* target = t.Get();
        if (!target) continue;
        for (auto& s : targetItems) {
            auto* slot = s.Get();
            if (slot && target->ID() == slot->ID() && slot->Filled())
                hint->StartHint(slot->TargetTransform(), target->TargetTransform(), again);
        }
    }
}

} // namespace GameContents::Quest_drag_to_target_e54f403b
