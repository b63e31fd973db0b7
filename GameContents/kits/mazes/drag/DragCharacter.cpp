/*
 * Stateless helpers for the drag characters: the caller keeps the sound lock and passes it in by
 * reference.
 */
#include "GameContents/kits/mazes/drag/DragCharacter.h"

#include "GameContents/kits/mazes/MazesFamily.h"

#include "GameContents/kits/toolkit/core/ModuleContext.h"
#include "GameContents/kits/toolkit/utilities/GameUtility.h"

namespace GameContents::Mazes {

namespace {
engine::Routine AudioRoutine(bool& audioBlocked)
{
    // Runs on the character, so the lock outlives it never.
    co_await engine::WaitForSeconds{0.5f};
    audioBlocked = false;
}
} // namespace

void DragCharacter::PickUpSound(Toolkit::ToolkitBehaviour& owner, const engine::AudioClipPtr& get, bool& audioBlocked)
{
    if (audioBlocked) return;
    // Set before the routine starts, so a pick-up 0.3 s later is silent and one 0.6 s later plays
    // again.
    audioBlocked = true;
    Toolkit::GameUtility::PlayAudioClip2D(owner.Context(), get);
    owner.StartRoutine(AudioRoutine(audioBlocked));
}

// The offset shifts the target before measuring, and depth counts: a target at z 90 with offset z
// -90 is compared at z 0.
bool DragCharacter::Within(const engine::Ref<engine::Transform>& target, engine::Vector3 offset, engine::Vector3 position,
                           float threshold)
{
    return target && threshold > engine::Vector3::Distance(target->Position() + offset, position);
}

void DragCharacter::Released(MazesFamily& family, bool arrived, engine::Vector3 position)
{
    if (arrived) family.AtFinalPosition.Raise();
    else family.PlayerPositionUpdatedAction.Raise(position);
    // Raised last, so listeners have the outcome before the drag ends.
    family.EndDrag.Raise();
}

} // namespace GameContents::Mazes
