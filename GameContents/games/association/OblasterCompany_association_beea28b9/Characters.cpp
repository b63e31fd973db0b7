/*
 * Turns a tap on a character into an answer for the live game controller, and plays the
 * character's sound when its skeleton raises a "sound" event. The base class does both, with the
 * skeleton and the clip supplied by the subclass. The controller judges the tap and calls back the
 * right or wrong action, which plays one animation and queues the looping idle behind it.
 */
#include "GameContents/games/association/OblasterCompany_association_beea28b9/Characters.h"

#include "GameContents/kits/game_controller_base/AudioClipExtensions.h"
#include "GameContents/kits/game_controller_base/GameControllerBase.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace GameContents::OblasterCompany_association_beea28b9 {

using GameControllerKit::AudioClipExtensions;
using GameControllerKit::GameControllerBase;

void Character::OnPointerClick(engine::PointerEventData&)
{
    if (auto* game = GameControllerBase::Instance()) game->RemoveCurrentObject(GetSceneObject());
}

void Character::Start()
{
    auto* skeleton = Skeleton();
    if (!skeleton || !skeleton->GetAnimationState()) return;
    skeleton->GetAnimationState()->OnEvent().Add(this, &Character::OnSkeletonEvent);
    // Remembers the skeleton that really got the handler, so OnDestroy removes it from that one
    // even if the field behind Skeleton() has changed. It stays null when Start gave up early.
    _subscribed = skeleton;
}

void Character::OnDestroy()
{
    auto* skeleton = _subscribed.Get();
    if (skeleton && skeleton->GetAnimationState())
        skeleton->GetAnimationState()->OnEvent().Remove(this, &Character::OnSkeletonEvent);
    _subscribed = nullptr;
}

void Character::OnSkeletonEvent(engine::TrackEntry*, const engine::SkeletonEvent& event)
{
    if (event.data && event.data->name == "sound") AudioClipExtensions::PlaySound(EventSound(), 1, false);
}

void PickAnimal::ActivateRightAction()
{
    auto* skeleton = rigbone.Get();
    if (!skeleton || !skeleton->GetAnimationState()) return;
    skeleton->GetAnimationState()->SetAnimation(0, "action", false);
    skeleton->GetAnimationState()->AddAnimation(0, "idle", true, 0);
}

void PickWorker::Start()
{
    // This override replaces the base Start, so without the call the worker's "sound" events would
    // go unheard.
    Character::Start();
    ShowInSlot(_attachmentEmpty);
}

void PickWorker::Play(const std::string& once)
{
    auto* skeleton = _rigbone.Get();
    if (!skeleton || !skeleton->GetAnimationState()) return;
    // Track 0 is emptied first, so neither the running entry nor a queued idle is left when the
    // new animation is set.
    skeleton->GetAnimationState()->ClearTrack(0);
    skeleton->GetAnimationState()->SetAnimation(0, once, false);
    skeleton->GetAnimationState()->AddAnimation(0, _idleAnim, true, 0);
}

void PickWorker::ShowInSlot(const std::string& attachment)
{
    auto* skeleton = _rigbone.Get();
    // A worker with no slot name set has nothing to swap, and the call does nothing.
    if (skeleton && skeleton->GetSkeleton() && !_attachmentSlot.empty())
        skeleton->GetSkeleton()->SetAttachment(_attachmentSlot, attachment);
}

void PickWorker::ActivateRightAction()
{
    Play(_correctAnim);
    ShowInSlot(_attachment);
}

void PickWorker::ActivateWrongAction() { Play(_wrongAnim); }

engine::Vector3 PickWorker::GetAttachmentSlotPosition() const
{
    auto* skeleton = _rigbone.Get();
    auto* posed = skeleton ? skeleton->GetSkeleton() : nullptr;
    auto* slot = posed ? posed->FindSlot(_attachmentSlot) : nullptr;
    if (!slot) return GetTransform()->Position();
    const auto& bone = slot->GetBone();
    // The bone's coordinates are relative to the skeleton, so its transform turns them into a
    // world position that the flying item can be moved to.
    return skeleton->GetTransform()->TransformPoint({bone.WorldX(), bone.WorldY(), 0});
}

} // namespace GameContents::OblasterCompany_association_beea28b9
