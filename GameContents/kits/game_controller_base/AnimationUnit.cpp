/*
 * Plays the unit's clip once, at full volume and unlooped, in each form a game can start it. None
 * waits for the sound: both tasks finish right after starting it, the routine after one yield.
 */
#include "GameContents/kits/game_controller_base/AnimationUnit.h"

#include "GameContents/kits/game_controller_base/AudioClipExtensions.h"
#include "GameContents/kits/game_controller_base/GlidexExtension.h"

namespace GameContents::GameControllerKit {

void AnimationUnit::PlayAudio() const { AudioClipExtensions::PlaySound(animationAudio, 1, false); }

engine::Task<> AnimationUnit::GetAnimation()
{
    PlayAudio();
    co_return;
}

engine::Task<> AnimationUnit::GetAnimation(std::vector<std::any>)
{
    PlayAudio();
    co_return;
}

engine::Routine AnimationUnit::GetAnimationEnum()
{
    PlayAudio();
    co_yield nullptr;
}

void AnimationUnit::OnDestroy() { GlidexExtension::DoKill(GetSceneObject()); }

} // namespace GameContents::GameControllerKit
