#pragma once
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class SkeletonDriver;
class AnimationState;
} // namespace engine

namespace GameContents::LantorixKit {

// Attached to an animator state: plays a skeletal animation while the state is entered and,
// for a clip that does not loop, sets the animator's "transition" trigger once `exitTime` of
// the entry has passed.
class RigboneAnimationBehavior : public engine::StateMachineBehaviour {
public:
    std::string animationClip;
    int layer = 0;
    float timeScale = 1.0f;
    float normalizedTime = 0;
    float exitTime = 0.85f;
    bool loop = false;

    engine::SkeletonDriver* skeletonAnimation = nullptr;
    engine::AnimationState* rigboneAnimationState = nullptr;
    engine::TrackEntryPtr trackEntry;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layerIndex) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layerIndex) override;
    void Configure(const engine::BehaviourFields& fields) override;
};

} // namespace GameContents::LantorixKit
