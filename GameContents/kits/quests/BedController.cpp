/*
 * Plays the bed's timed chain: a channel event starts Jump, and each step uses a one-second Invoke
 * to reach the next until the shell is told of the finish.
 */
#include "GameContents/kits/quests/BedController.h"

#include "protocol/GameEventManager.h"

namespace GameContents::Quests {

BedController::BedController(PonyQuestProfilePtr profile) : _profile(std::move(profile))
{
    // Jump and Sleep name their next step by string, so these names must match theirs.
    RegisterMethod("Sleep", [this] { Sleep(); });
    RegisterMethod("FinishGame", [this] { FinishGame(); });
}

void BedController::Jump()
{
    if (auto* source = audioSource.Get()) source->PlayOneShot(bedSound);
    Invoke("Sleep", 1.0f);
}

void BedController::Sleep()
{
    if (auto* source = audioSource.Get()) source->PlayOneShot(bedJump);
    if (auto* rig = rigVisual.Get(); rig && rig->GetAnimationState() && !bedAnimation.empty())
        rig->GetAnimationState()->SetAnimation(0, bedAnimation, false);
    Invoke("FinishGame", 1.0f);
}

void BedController::FinishGame() { GameEventManager::TriggerFinish(); }

} // namespace GameContents::Quests
