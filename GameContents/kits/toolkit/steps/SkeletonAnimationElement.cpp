#include "GameContents/kits/toolkit/steps/SkeletonAnimationElement.h"

#include "GameContents/kits/toolkit/core/ModuleContext.h"
#include "GameContents/kits/toolkit/utilities/GameUtility.h"
#include "GameContents/kits/toolkit/utilities/VectorExtension.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

#include <type_traits>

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
            // The start offset goes on after the first apply, so the pose applied is the first frame's.
            if (std::is_same_v<Skeleton, engine::SkeletonGraphic> && delta != 0 && entry) entry->SetTrackTime(delta);
        }
    }
    // The looping form: the clip loops with a looping animation until its entry ends, the step
    // goes on at once for a looping animation, and no line is written.
    const auto& helpers = this->Context().Profile().helpers;
    const bool looping = std::is_same_v<Skeleton, engine::SkeletonGraphic> ? helpers.loopingSkeletonGraphicStep
                                                                           : helpers.loopingSkeletonAnimationStep;
    const int sound = GameUtility::PlayAudioClip2D(this->Context(), audioClip, looping && loop);
    if (looping && loop && entry && sound >= 0) {
        std::weak_ptr<ModuleContext> context = this->ContextPtr();
        entry->OnEnd().Add([context, sound](engine::TrackEntry*) {
            if (auto c = context.lock()) GameUtility::StopAudioClip2D(*c, sound);
        });
    }
    if (!looping) engine::Log::Info(this->Name());
    if (useCompleteTrack && entry && !(looping && loop)) {
        engine::Ref<SkeletonStepElement> self(this);
        entry->OnComplete().Add([self](engine::TrackEntry*) {
            if (self && self->GetSceneObject()->ActiveInHierarchy()) self->StartRoutine(self->EndElement());
        });
        return;
    }
    // No skeleton or no such animation in downloaded data: the track would never complete.
    if (useCompleteTrack && !(looping && loop))
        engine::Log::Warning("\"" + this->Name() + "\": animation \"" + animation + "\" cannot play; the step goes on");
    this->StartRoutine(EndElement());
}

template <class Skeleton>
engine::Routine SkeletonStepElement<Skeleton>::EndElement()
{
    if (blocked) co_return;
    blocked = true;
    if (delayTime != 0) co_await engine::WaitForSeconds{VectorExtension::ToSeconds(delayTime)};
    this->Complete();
}

template class SkeletonStepElement<engine::SkeletonAnimation>;
template class SkeletonStepElement<engine::SkeletonGraphic>;

} // namespace GameContents::Toolkit
