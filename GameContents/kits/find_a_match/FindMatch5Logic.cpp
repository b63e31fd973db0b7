/*
 * Plays a door game: the items are shown, their places are mixed, the doors close over them and
 * the character then asks for one at a time. Init runs the whole opening as one long routine and
 * starts the first LoadSingle only when the last door is closed. Each load blocks taps for a short
 * delay and then shows what is asked; Next counts the finds and ends the level. The routines check
 * after each wait that the step still exists.
 */
#include "GameContents/kits/find_a_match/FindMatch5Logic.h"

#include "GameContents/kits/find_a_match/TapReactions.h"

#include "GameContents/kits/toolkit/utilities/GameUtility.h"

#include "engine/core/Random.h"
#include "engine/ui/Image.h"

namespace GameContents::FindAMatch {

using Toolkit::GameUtility;

// The hide callback is left unnamed and is not run; HideSingle does nothing in this game.
void FindMatch5TapAction::TapAction(Toolkit::Callback unblocking, Toolkit::Callback end, Toolkit::Callback)
{
    auto& voice = Context().voice;
    voice.ActionClearQueue.Raise();
    voice.ActionPlayCompliment.Raise(false, [] {});
    Play(character.Get(), 2);
    React(character.Get(), indexOfAction, indexOfIdle, InTurn(std::move(unblocking), nullptr, std::move(end)),
          "FindMatch5TapAction \"" + Name() + "\"");
}

engine::Routine FindMatch5Logic::Init()
{
    engine::Ref<FindMatch5Logic> self(this);
    auto& voice = Context().voice;
    const FindMatch5Settings& settings = Context().Profile().families.Get<FindMatch5Settings>();
    if (settings.hintsWaitThroughOpening) Context().hints.Wait(true);
    Play(character.Get(), settings.openingEntry, 1.3f);
    voice.ActionPlayMessage.Raise(task, true, [] {});
    voice.ActionPlayMessage.Raise(help, false, [] {});
    std::erase_if(tapActions, [](const engine::Ref<FindMatch5TapAction>& a) { return !a; });
    const int n = int(tapActions.size());
    // Each door trades places with a random one, possibly itself. Only positions change, so the
    // indices into `tapActions` stay valid.
    for (auto& action : tapActions)
        GameUtility::SwapPositions(action->GetTransform(), tapActions[size_t(engine::Random::Range(0, n))]->GetTransform());
    if (!Number(HintOn::Target)) {
        // A step without doors ends at once and must not leave the hand held.
        if (settings.hintsWaitThroughOpening) Context().hints.Wait(false);
        co_return;
    }
    // One sound per door, 0.3 s apart: four doors take 1.2 s before the 3 s look at the items.
    for (int k = 0; k < n; ++k) {
        GameUtility::PlayAudioClip2D(Context(), appear);
        co_await engine::WaitForSeconds{0.3f};
        if (!self) co_return;
    }
    co_await engine::WaitForSeconds{3.0f};
    if (!self) co_return;
    // The doors close in a random order, each index once.
    for (int k : GameUtility::CreatingArrayWithShuffledIndices(n)) {
        if (auto* door = tapActions[size_t(k)].Get()) {
            engine::Transform* t = door->GetTransform();
            for (auto* child : t->Children()) child->GetSceneObject()->SetActive(false);
            // The first child is inactive by now, so its opaque white shows only when it is
            // switched on again.
            if (t->ChildCount() > 0)
                if (auto* image = t->GetChild(0)->GetSceneObject()->GetComponent<engine::Image>())
                    image->SetColor(engine::Color(1, 1, 1, 1));
            // Zero alpha hides the door object's own image while the object stays active.
            if (auto* image = door->GetSceneObject()->GetComponent<engine::Image>()) image->SetColor(engine::Color(0, 0, 0, 0));
        }
        GameUtility::PlayAudioClip2D(Context(), doorClose);
        co_await engine::WaitForSeconds{0.3f};
        if (!self) co_return;
    }
    if (settings.hintsWaitThroughOpening) Context().hints.Wait(false);
    StartRoutine(LoadSingle());
}

engine::Routine FindMatch5Logic::LoadSingle()
{
    engine::Ref<FindMatch5Logic> self(this);
    // Taps stay blocked for `delayForLoad`, until the character begins to ask.
    Context().tap.blocked = true;
    co_await engine::WaitForSeconds{delayForLoad};
    if (!self) co_return;
    Context().tap.blocked = false;
    if (Context().Profile().families.Get<FindMatch5Settings>().loadOpensWithEntry4) {
        Play(character.Get(), 4);
        Queue(character.Get(), 0);
    } else {
        Play(character.Get(), 0);
    }
    // Queued last in both cases, giving 4, 0, 1 or just 0, 1.
    Queue(character.Get(), 1);
    if (attachmentController) attachmentController->Show(Asked());
}

engine::Routine FindMatch5Logic::HideSingle() { co_return; }

void FindMatch5Logic::Next()
{
    ++current;
    if (current < actionsLength) {
        StartRoutine(LoadSingle());
        return;
    }
    StartRoutine(HideSingle());
    Play(character.Get(), 3);
    EndGameLevel();
}

} // namespace GameContents::FindAMatch
