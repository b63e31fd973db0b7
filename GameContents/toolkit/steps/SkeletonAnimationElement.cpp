/*
 * Plays an animation and a sound on a skeleton, then completes the step, either when the track
 * reports its end or without waiting for it. One template serves both skeleton kinds.
 */
#include "GameContents/toolkit/steps/SkeletonAnimationElement.h"

#include "GameContents/toolkit/core/ModuleContext.h"
#include "GameContents/toolkit/utilities/GameUtility.h"
#include "GameContents/toolkit/utilities/VectorExtension.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace GameContents::Toolkit {

template <class Skeleton>
engine::Routine SkeletonStepElement<Skeleton>::Init()
{
    SetAnimation();
    co_return;
}

template <class Skeleton>
void SkeletonStepElement<Skeleton>::SetAnimation()
{
    engine::TrackEntryPtr entry;
    if (Skeleton* skeleton = rigVisual.Get()) {
        if (!skeleton->IsValid()) skeleton->Initialize();
        if (auto* state = skeleton->GetAnimationState()) {
            entry = state->SetAnimation(trackIndex, animation, loop);
            skeleton->ApplyState();
        }
    }
    GameUtility::PlayAudioClip2D(this->Context(), audioClip);
    engine::Log::Info(this->Name());
    // A null entry means that there was no skeleton or state, or that no track was started;
    // waiting for it would hold the step for good.
    if (useCompleteTrack && entry) {
        engine::Ref<SkeletonStepElement> self(this);
        // The track can complete after the step is destroyed or switched off, so the callback
        // checks both before it starts a routine.
        entry->OnComplete().Add([self](engine::TrackEntry*) {
            if (self && self->GetSceneObject()->ActiveInHierarchy()) self->StartRoutine(self->EndElement());
        });
        return;
    }
    // No skeleton or no such animation in downloaded data: the track would never complete.
    if (useCompleteTrack)
        engine::Log::Warning("\"" + this->Name() + "\": animation \"" + animation + "\" cannot play; the step goes on");
    this->StartRoutine(EndElement());
}

template <class Skeleton>
engine::Routine SkeletonStepElement<Skeleton>::EndElement()
{
    // Lets only the first call through, so a track that completes repeatedly, such as a looping
    // one, cannot complete the step twice.
    if (blocked) co_return;
    blocked = true;
    if (delayTime != 0) co_await engine::WaitForSeconds{VectorExtension::ToSeconds(delayTime)};
    this->Complete();
}

// The member bodies live in this source file, so a further skeleton type needs its own
// instantiation here to link.
template class SkeletonStepElement<engine::SkeletonAnimation>;
template class SkeletonStepElement<engine::SkeletonGraphic>;

} // namespace GameContents::Toolkit
