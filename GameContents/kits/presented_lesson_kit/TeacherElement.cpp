/*
 * Plays one animation at a time on a teacher's rig, and sends its voice and flip sounds through
 * one source whose silence releases an optional follow-up routine.
 */
#include "GameContents/kits/presented_lesson_kit/TeacherElement.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/SceneObject.h"

namespace GameContents::PresentedLessonKit {

void TeacherElement::Awake()
{
    if (!_audioSource) _audioSource = GetSceneObject()->GetComponent<engine::AudioSource>();
}

void TeacherElement::PlayAnimation(const std::string& animationName, const std::string& slotName,
                                   const std::string& slotValue, bool val, bool isFlip)
{
    PlayAnimation(0, animationName, slotName, slotValue, val, isFlip);
}

void TeacherElement::PlayAnimation(int layer, const std::string& animationName, const std::string& slotName,
                                   const std::string& slotValue, bool val, bool isFlip)
{
    // The flip shares the voice's source, so a wait in PlayAudio covers it too. It sounds even
    // without a rig.
    if (isFlip && flipAudio && _audioSource) _audioSource->PlayOneShot(flipAudio);
    auto* rig = _rigVisual.Get();
    if (!rig) return;
    if (auto* state = rig->GetAnimationState()) {
        // Clears every track, not just layer: starting an animation on track 1 also ends the one
        // on track 0. An empty name leaves nothing playing.
        state->ClearTracks();
        if (!animationName.empty()) state->SetAnimation(layer, animationName, val);
    }
    if (!slotName.empty() && !slotValue.empty())
        if (auto* skeleton = rig->GetSkeleton()) skeleton->SetAttachment(slotName, slotValue);
}

engine::Routine TeacherElement::PlayAudio(engine::AudioClipPtr audioClip, FollowUp callback)
{
    if (_audioSource && audioClip) _audioSource->PlayOneShot(audioClip);
    while (_audioSource && _audioSource->IsPlaying()) co_yield nullptr;
    // Awaited, so this routine ends only when the follow-up does; holding callback by value keeps
    // its captures alive until then.
    if (callback) co_await callback();
}

void TeacherElement::PlayFruit(engine::AudioClipPtr audioClip) { StartRoutine(PlayAudio(std::move(audioClip), {})); }

void TeacherElement::OnDisable()
{
    if (auto* rig = _rigVisual.Get())
        if (auto* state = rig->GetAnimationState()) state->ClearTracks();
}

} // namespace GameContents::PresentedLessonKit
