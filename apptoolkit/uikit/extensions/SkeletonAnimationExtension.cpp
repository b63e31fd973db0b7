/*
 * Wraps skeleton animation calls with checks for a null component or one whose skeleton data,
 * animation state or skeleton is absent. Durations are read from the skeleton data, track changes
 * go to the animation state, and attachments go to the skeleton itself.
 */
#include "apptoolkit/uikit/extensions/SkeletonAnimationExtension.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/SceneObject.h"

namespace PelloMi {

float SkeletonAnimationExtension::RigboneAnimationDuration(const engine::SkeletonAnimation* animation,
                                                           const std::string& animationName)
{
    // Without a component or its data the duration is 0, so sums built on it stay usable.
    if (!animation || !animation->GetSkeletonData()) return 0;
    return animation->GetSkeletonData()->AnimationDuration(animationName);
}

float SkeletonAnimationExtension::RigboneAnimationsTime(const engine::SkeletonAnimation* animation,
                                                        const std::vector<std::string>& animationNames)
{
    float total = 0;
    // A name listed twice counts twice. Durations of 1.5 and 0.5 seconds with an unknown name
    // between them give 1.5 + 0 + 0.5 = 2 seconds.
    for (const auto& name : animationNames) total += RigboneAnimationDuration(animation, name);
    return total;
}

void SkeletonAnimationExtension::AnimateRigbone(engine::SkeletonAnimation* animation,
                                                const std::vector<std::string>& animationSequence, int trackId, bool loop)
{
    if (!animation || !animation->GetAnimationState()) return;
    for (size_t i = 0; i < animationSequence.size(); ++i)
        animation->GetAnimationState()->SetAnimation(trackId, animationSequence[i],
                                                     i + 1 == animationSequence.size() ? loop : false);
}

void SkeletonAnimationExtension::SetSortingOrder(engine::SkeletonAnimation* animation, int order)
{
    // The skeleton is its own renderer: its order sorts it among the sprites.
    if (animation) animation->SetSortingOrder(order);
}

void SkeletonAnimationExtension::SetAttachmentToSlot(engine::SkeletonAnimation* animation, const std::string& slotName,
                                                     const std::string& attachmentName)
{
    // The component can exist without a skeleton, so both are checked before the slot is changed.
    if (!animation || !animation->GetSkeleton()) return;
    animation->GetSkeleton()->SetAttachment(slotName, attachmentName);
}

} // namespace PelloMi
