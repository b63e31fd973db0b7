/*
 * Listens to one skeleton's event stream and turns the chosen event into a random clip from the
 * first matching entry of Sounds. Awake finds the skeleton, Start resolves the event name to its
 * definition and subscribes, and OnDestroy unsubscribes. Play is a separate path that uses the
 * assigned audio source.
 */
#include "GameContents/kits/toolkit/anim/SoundHandlerForRigboneAnimation.h"

#include "GameContents/kits/toolkit/core/ModuleContext.h"
#include "GameContents/kits/toolkit/utilities/GameUtility.h"

#include "engine/anim/SkeletonClip.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"

namespace GameContents::Toolkit {

engine::AudioClipPtr SoundHandlerForRigboneAnimation::AnimationSound::GetClip() const
{
    // Avoids drawing from an empty range; the default list is not empty but holds one null clip,
    // so null can also come from a draw.
    if (audioClips.empty()) return {};
    return audioClips[std::size_t(engine::Random::Range(0, int(audioClips.size())))];
}

void SoundHandlerForRigboneAnimation::Awake()
{
    if (!rigVisual) rigVisual = GetSceneObject()->GetComponent<engine::SkeletonGraphic>();
}

void SoundHandlerForRigboneAnimation::Start()
{
    auto* skeleton = rigVisual.Get();
    if (!skeleton || !skeleton->GetAnimationState()) return;
    if (const auto* data = skeleton->GetSkeletonData()) eventData = data->FindEvent(eventName);
    skeleton->GetAnimationState()->OnEvent().Add(this, &SoundHandlerForRigboneAnimation::OnSkeletonEvent);
    // Remembered apart from rigVisual, so that OnDestroy unsubscribes from this skeleton even if
    // rigVisual has been reassigned.
    _subscribed = skeleton;
}

void SoundHandlerForRigboneAnimation::OnDestroy()
{
    auto* skeleton = _subscribed.Get();
    if (skeleton && skeleton->GetAnimationState())
        skeleton->GetAnimationState()->OnEvent().Remove(this, &SoundHandlerForRigboneAnimation::OnSkeletonEvent);
    _subscribed = nullptr;
}

void SoundHandlerForRigboneAnimation::OnSkeletonEvent(engine::TrackEntry* entry, const engine::SkeletonEvent& event)
{
    // A skeleton without the named event plays nothing for any of its events.
    if (!eventData || event.data != eventData) return;
    const std::string animation = entry && entry->Animation() ? entry->Animation()->Name() : std::string();
    for (const auto& sound : Sounds) {
        if (sound.animationName != animation) continue;
        // The first match ends the search, so an entry with a parameter must stand before a
        // general one for the same animation, or it is never reached.
        if (sound.useEventParameter && sound.parameter != event.stringValue) continue;
        GameUtility::PlayAudioClip2D(Context(), sound.GetClip());
        return;
    }
}

void SoundHandlerForRigboneAnimation::Play(const engine::AudioClipPtr& clip)
{
    if (!audioSource) return;
    audioSource->SetClip(clip);
    audioSource->Play();
}

} // namespace GameContents::Toolkit
