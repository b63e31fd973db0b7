/*
 * Plays a rig's animation on track 0, with an optional flip sound and slot attachment, and clears
 * the tracks when the element is disabled.
 */
#include "GameContents/presented_lesson_kit/TeacherElement.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"

namespace GameContents::PresentedLessonKit {

// The sound comes before the rig check, so it plays without a rig too. An empty animation name
// still clears the tracks.
void TeacherElement::PlayAnimation(const std::string& animationName, const std::string& slotName,
                                   const std::string& slotValue, bool val, bool isFlip)
{
    if (isFlip && flipAudio && _audioSource) _audioSource->PlayOneShot(flipAudio);
    auto* rig = _rigVisual.Get();
    if (!rig) return;
    if (auto* state = rig->GetAnimationState()) {
        state->ClearTracks();
        if (!animationName.empty()) state->SetAnimation(0, animationName, val);
    }
    if (!slotName.empty() && !slotValue.empty())
        if (auto* skeleton = rig->GetSkeleton()) skeleton->SetAttachment(slotName, slotValue);
}

void TeacherElement::OnDisable()
{
    if (auto* rig = _rigVisual.Get())
        if (auto* state = rig->GetAnimationState()) state->ClearTracks();
}

} // namespace GameContents::PresentedLessonKit
