/*
 * Drives a stage from its voices to its pieces and back out. The start puts the blocker up, draws
 * the slot order and opens the first pair; each stage then raises its voices and hands the arrival
 * routine to one of them as its completion callback. The arrival lowers the blocker after the last
 * slot's gap, and the stage's end raises it again, so it stays on between stages. Routines and
 * callbacks hold a weak reference to the controller and look at it again after each wait, because
 * the object can be destroyed meanwhile.
 */
#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_6f160486/SortByType7GamePair.h"

#include "GameContents/kits/find_a_match/TapReactions.h"

#include "GameContents/kits/toolkit/core/ModuleContext.h"
#include "GameContents/kits/toolkit/drag/DraggerWithTarget.h"
#include "GameContents/kits/toolkit/pairs/HandlerWithActivator.h"
#include "GameContents/kits/toolkit/utilities/GameUtility.h"
#include "GameContents/kits/toolkit/utilities/TransformExtension.h"
#include "GameContents/kits/toolkit/utilities/VectorExtension.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"

namespace GameContents::Drumhollow_sort_by_type_6f160486 {

using FindAMatch::ClipAt;
using Toolkit::GameUtility;
using Toolkit::TransformExtension;
using Toolkit::VectorExtension;

namespace {
// Relative to the piece's slot, not to the screen: zero is the resting place, and arrivals start
// where exits end.
const engine::Vector3 kRaised{0, 500, 0};

// An empty slot gives null, so callers test the result before they touch a piece.
engine::Transform* PieceOf(engine::Transform* slot) { return slot && slot->ChildCount() > 0 ? slot->GetChild(0) : nullptr; }
} // namespace

void SortByType7GamePair::Init(engine::Transform* parentForHolders, engine::Transform* parentForDragables,
                               Toolkit::Callback onComplete)
{
    Context().voice.ActionBlock.Raise(true);
    Listen(parentForHolders, parentForDragables, std::move(onComplete));
    curGroup = curPair = curElem = 0;
    DropEmptyGroups();
    // Must come before the first pair starts, since the arrival walks the slot list in the order
    // left here.
    ReorderSlots();
    StartFirstPair();
}

// One drawn permutation per pair moves its slots to the end of their parent in that order, so
// the pieces arrive (and, where the scene lays slots out by order, stand) differently each game.
void SortByType7GamePair::ReorderSlots()
{
    for (auto& group : groups)
        for (auto& pair : group.gamePairs) {
            // A list not filled in the scene is filled first, otherwise there would be nothing to
            // permute.
            if (pair.parent && pair.dragablePart.children.empty()) SetChildToGamePair(pair);
            const std::vector<engine::Ref<engine::Transform>> slots = pair.dragablePart.children;
            const std::vector<int> p = GameUtility::CreatingArrayWithShuffledIndices(int(slots.size()));
            // With slots A, B, C and the permutation 2, 0, 1, moving C, then A, then B to the end
            // leaves C, A, B.
            for (int k : p)
                if (auto* slot = slots[size_t(k)].Get()) slot->SetAsLastSibling();
            // Reads the children again so that the list follows the new sibling order.
            if (pair.parent) SetChildToGamePair(pair);
        }
}

// Chooses which voice carries `appear`. In stage 0 the start voice and the task play in turn and
// the pieces follow the task; in later stages they follow the start voice and the task is only set
// silently. The routine returns without waiting for the voices.
engine::Routine SortByType7GamePair::TakeNewGamePair()
{
    const int i = curPair;
    auto& voice = Context().voice;
    engine::Ref<SortByType7GamePair> self(this);
    // Runs after this routine has returned, so it checks that the controller still exists and is
    // active before starting another routine on it.
    Toolkit::Callback appear = [self] {
        if (self && self->GetSceneObject()->ActiveInHierarchy()) self->StartRoutine(self->InnerTakeNewGamePair());
    };
    const engine::AudioClipPtr start = ClipAt(tasksStart, i);
    const engine::AudioClipPtr task = ClipAt(silentTasks, i);
    if (!start) {
        // Without its start voice the stage would never come in and the blocker would stay on.
        engine::Log::Warning("SortByType7GamePair \"" + Name() + "\": stage " + std::to_string(i) +
                             " has no start voice; its pieces come in without it");
        if (task && i == 0) voice.ActionPlayMessage.Raise(task, false, nullptr);
        else if (task) voice.ActionSilentSetMessage.Raise(task);
        // Called directly, so the pieces don't wait for the task voice raised just above.
        appear();
        co_return;
    }
    if (i > 0) {
        voice.ActionPlaySpecialCompliment.Raise(start, false, appear);
        if (task) voice.ActionSilentSetMessage.Raise(task);
        co_return;
    }
    if (!task) {
        engine::Log::Warning("SortByType7GamePair \"" + Name() +
                             "\": the first stage of a group has no task voice; its pieces come after the start voice");
        voice.ActionPlayMessage.Raise(start, false, appear);
        co_return;
    }
    voice.ActionPlayMessage.Raise(start, false, nullptr);
    voice.ActionPlayMessage.Raise(task, false, appear);
}

// With a delay of 1000 ms, a gap of 200 ms and three slots, arrivals start at 1.0, 1.2 and 1.4 s
// and the blocker goes at 1.6 s, whether or not the last tween is over. An empty slot still takes
// its gap.
engine::Routine SortByType7GamePair::InnerTakeNewGamePair()
{
    engine::Ref<SortByType7GamePair> self(this);
    Toolkit::GamePair& pair = SetPairsToStartPositions();
    // A copy, because the loop below runs across waits during which the pair's own list may
    // change.
    const std::vector<engine::Ref<engine::Transform>> slots = pair.dragablePart.children;
    for (auto& slot : slots)
        if (auto* piece = PieceOf(slot.Get())) {
            if (auto* rect = TransformExtension::GetRect(piece)) rect->SetAnchoredPosition({kRaised.x, kRaised.y});
            else piece->SetLocalPosition(kRaised);
        }
    co_await engine::WaitForSeconds{VectorExtension::ToSeconds(delayBeforePuzzles)};
    if (!self) co_return;
    for (auto& slot : slots) {
        if (auto* piece = PieceOf(slot.Get())) {
            auto* slotRect = TransformExtension::GetRect(slot.Get());
            auto* pieceRect = TransformExtension::GetRect(piece);
            if (slotRect && pieceRect) slotRect->SetSizeDelta(pieceRect->SizeDelta());
            if (auto* activator = piece->GetSceneObject()->GetComponent<Toolkit::IGameElementActivator>())
                activator->EnableElement();
            // Enabled while still raised above the screen: its way back is to its slot, where it
            // comes to rest, not to where it stood.
            if (auto* dragger = piece->GetSceneObject()->GetComponent<Toolkit::DraggerWithTarget>())
                dragger->SetNewStartPosition(slot->Position());
            engine::DOLocalMove(piece, engine::Vector3::Zero(), animationDurationPuzzle).SetEase(engine::Ease::OutBack);
        }
        co_await engine::WaitForSeconds{VectorExtension::ToSeconds(timeBetweenAnimations)};
        if (!self) co_return;
    }
    Context().voice.ActionBlock.Raise(false);
}

engine::Routine SortByType7GamePair::ActionBeforeEndStageAsync()
{
    engine::Ref<SortByType7GamePair> self(this);
    auto& voice = Context().voice;
    // Cleared before the end voice is raised, so the clearing can't take that voice with it.
    voice.ActionClearQueue.Raise();
    if (auto clip = ClipAt(tasksEnd, curPair)) voice.ActionPlaySpecialCompliment.Raise(clip, false, nullptr);
    voice.ActionBlock.Raise(true);
    co_await engine::WaitForSeconds{VectorExtension::ToSeconds(delayBeforePuzzles)};
    if (!self) co_return;
    const std::vector<engine::Ref<engine::Transform>> slots =
        groups[size_t(curGroup)].gamePairs[size_t(curPair)].dragablePart.children;
    ClearZOrder();
    for (auto& slot : slots) {
        auto* piece = PieceOf(slot.Get());
        // Skipped without a wait, unlike an empty slot in the arrival.
        if (!piece) continue;
        engine::DOLocalMove(piece, kRaised, animationDurationPuzzle / 2);
        co_await engine::WaitForSeconds{VectorExtension::ToSeconds(timeBetweenAnimations) / 3};
        if (!self) co_return;
    }
}

engine::Routine SortByType7GamePair::ActionBeforeStartStageAsync() { co_yield nullptr; }

} // namespace GameContents::Drumhollow_sort_by_type_6f160486
