/*
 * Runs the drag stages as coroutines. TakeNewGamePair raises the stage's task voice and starts
 * StageRoutine, which lifts the pieces, shows the characters one by one, then slides the pieces
 * into their slots and enables each as it lands. ActionBeforeEndStageAsync clears the voice queue,
 * raises an end voice and hides the characters. Both take the stage index from curPair before they
 * wait, and a Ref to the controller is tested after a wait before members are touched again.
 */
#include "GameContents/kits/find_a_match/FindMatchGamePair.h"
#include "GameContents/kits/find_a_match/TapReactions.h"

#include "GameContents/kits/toolkit/anim/DynamicAnimationController.h"
#include "GameContents/kits/toolkit/pairs/HandlerWithActivator.h"
#include "GameContents/kits/toolkit/core/ModuleContext.h"
#include "GameContents/kits/toolkit/utilities/GameUtility.h"
#include "GameContents/kits/toolkit/utilities/VectorExtension.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"

namespace GameContents::FindAMatch {

using Toolkit::GameUtility;
using Toolkit::VectorExtension;

namespace {
const engine::Vector3 kRaised{0, 500, 0};

} // namespace

engine::Routine FindMatchGamePair::TakeNewGamePair()
{
    const int s = curPair;
    if (auto clip = ClipAt(tasksStart, s)) {
        auto& voice = Context().voice;
        // Later stages keep the first task as the voice of the repeat button.
        if (onlyFirstTaskSave && s > 0) voice.ActionPlaySpecialCompliment.Raise(clip, waitEndOfTask, [] {});
        else voice.ActionPlayMessage.Raise(clip, waitEndOfTask, [] {});
    }
    // Started as a routine of its own and not awaited, so this one finishes while the stage is
    // still opening.
    StartRoutine(StageRoutine(s));
    co_return;
}

engine::Routine FindMatchGamePair::StageRoutine(int s)
{
    engine::Ref<FindMatchGamePair> self(this);
    Toolkit::GamePair& pair = SetPairsToStartPositions();
    std::vector<engine::Ref<engine::Transform>> pieces;
    for (auto& slot : pair.dragablePart.children) {
        // Empty slots are skipped, so `pieces` can be shorter than the slot list and costs no
        // pause for them.
        if (!slot || slot->ChildCount() == 0) continue;
        auto* piece = slot->GetChild(0);
        piece->SetLocalPosition(kRaised);
        pieces.emplace_back(piece);
    }
    // The same pause separates the characters and, later, the pieces.
    const float pause = VectorExtension::ToSeconds(s == 0 ? timeBetweenAnimationsFirst : timeBetweenAnimationsSecond);
    // The loop is suspended between characters, so it walks a copy: a change to the member
    // meanwhile cannot invalidate the iteration.
    const std::vector<engine::Ref<Toolkit::BaseAttachmentController>> shown = characters;
    const bool slim = Context().Profile().families.Get<FindMatchPairSettings>().entranceBeforeHole;
    for (auto& character : shown) {
        if (character) {
            if (!slim) character->Show(s);
            if (auto* anim = character->GetSceneObject()->GetComponent<Toolkit::DynamicAnimationController>()) {
                // The entrance follows what the character was playing: both entries are queued.
                anim->AddAnimation(1, 0);
                anim->AddAnimation(0, 0);
            }
        }
        if (slim) {
            // The hole opens 0.3 s into the entrance.
            co_await engine::WaitForSeconds{0.3f};
            if (!self) co_return;
            if (character) character->Show(s);
        }
        // An empty entry still gets the clip and the pause, so the timing depends on the list's
        // length alone.
        GameUtility::PlayAudioClip2D(Context(), appearHole);
        co_await engine::WaitForSeconds{pause};
        if (!self) co_return;
    }
    // With three characters, a 500 ms pause and the default delay, the first piece moves after 3 x
    // 0.5 + 1 = 2.5 s, or 3.4 s when the entrance comes before the hole.
    co_await engine::WaitForSeconds{VectorExtension::ToSeconds(delayBeforePuzzles)};
    if (!self) co_return;
    for (auto& piece : pieces) {
        if (piece) {
            // The tween may end after this routine has, so the callback holds its own Ref and not
            // the loop's reference into `pieces`.
            engine::Ref<engine::Transform> moved = piece;
            engine::DOLocalMove(piece.Get(), engine::Vector3::Zero(), animationDurationPuzzle)
                .SetEase(engine::Ease::OutBack)
                .OnComplete([moved] {
                    if (!moved) return;
                    if (auto* activator = moved->GetSceneObject()->GetComponent<Toolkit::IGameElementActivator>())
                        activator->EnableElement();
                });
            GameUtility::PlayAudioClip2D(Context(), appearPuzzle);
        }
        // Waits for the pause, not for the tween: with 0.2 s against a 0.5 s slide, neighbouring
        // pieces move at the same time.
        co_await engine::WaitForSeconds{pause};
        if (!self) co_return;
    }
    if (Context().Profile().families.Get<FindMatchPairSettings>().hintsAroundPieces) Context().hints.EnableHint.Raise();
}

engine::Routine FindMatchGamePair::ActionBeforeEndStageAsync()
{
    engine::Ref<FindMatchGamePair> self(this);
    // Kept across the wait below, so that Hide gets the index of the stage that is ending.
    const int s = curPair;
    auto& voice = Context().voice;
    if (Context().Profile().families.Get<FindMatchPairSettings>().hintsAroundPieces) Context().hints.DisableHint.Raise();
    voice.ActionClearQueue.Raise();
    // The stage's own end clip wins over a general compliment; with neither, the stage ends
    // without a voice but still waits the second.
    if (auto clip = ClipAt(tasksEnd, s)) voice.ActionPlaySpecialCompliment.Raise(clip, waitEndOfTask, [] {});
    else if (useCompliments) voice.ActionPlayCompliment.Raise(waitEndOfTask, [] {});
    co_await engine::WaitForSeconds{1.0f};
    if (!self) co_return;
    for (auto& character : characters) {
        // No wait between the entries, so the holes close together.
        GameUtility::PlayAudioClip2D(Context(), hideHole);
        if (character) character->Hide(s);
    }
    co_await engine::WaitForSeconds{0.2f};
}

engine::Routine FindMatchGamePair::ActionBeforeStartStageAsync() { co_yield nullptr; }

} // namespace GameContents::FindAMatch
