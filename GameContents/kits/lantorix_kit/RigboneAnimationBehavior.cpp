/*
 * Drives one skeletal clip from an animator state. Configure loads the settings; entering the
 * state looks up a skeleton below the animator's object and starts the clip on the chosen track;
 * each update then turns that track's time into a fraction of the clip. The track entry links the
 * two: updates do nothing until an entry has started a clip.
 */
#include "GameContents/kits/lantorix_kit/RigboneAnimationBehavior.h"

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace GameContents::LantorixKit {

void RigboneAnimationBehavior::Configure(const engine::BehaviourFields& fields)
{
    // Each current value is passed as the fallback, so a field that is not given keeps its
    // default.
    animationClip = fields.GetString("animationClip", animationClip);
    layer = fields.GetInt("layer", layer);
    timeScale = fields.GetFloat("timeScale", timeScale);
    exitTime = fields.GetFloat("exitTime", exitTime);
    loop = fields.GetBool("loop", loop);
}

void RigboneAnimationBehavior::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int)
{
    // Looked up until one is found, then kept for later entries; a UI skeleton wins over a world
    // one.
    if (!skeletonAnimation) {
        auto* object = animator.GetSceneObject();
        if (auto* graphic = object->GetComponentInChildren<engine::SkeletonGraphic>(true))
            skeletonAnimation = graphic;
        else if (auto* world = object->GetComponentInChildren<engine::SkeletonAnimation>(true))
            skeletonAnimation = world;
        if (skeletonAnimation) rigboneAnimationState = skeletonAnimation->GetAnimationState();
    }
    if (!rigboneAnimationState) {
        engine::Log::Warning("[RigboneAnimationBehavior] no skeleton under " + animator.GetSceneObject()->Name());
        return;
    }
    trackEntry = rigboneAnimationState->SetAnimation(layer, animationClip, loop);
    if (trackEntry) trackEntry->SetTimeScale(timeScale);
    normalizedTime = 0;
}

void RigboneAnimationBehavior::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo&, int)
{
    if (!trackEntry) return;
    // Measured against the clip's length: a track end left open would never be reached.
    const float duration = trackEntry->AnimationEnd() - trackEntry->AnimationStart();
    // A 2 s clip with exitTime 0.85 fires at 1.7 s of track time; a clip of no length counts as
    // finished at once.
    normalizedTime = duration > 0 ? trackEntry->TrackTime() / duration : 1.0f;
    if (!loop && normalizedTime >= exitTime) animator.SetTrigger("transition");
}

} // namespace GameContents::LantorixKit
