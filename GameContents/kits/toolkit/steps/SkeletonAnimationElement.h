#pragma once
#include "GameContents/kits/toolkit/runner/GameLogicElementBase.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioClip.h"

#include <string>
#include <type_traits>

namespace GameContents::Toolkit {

// Plays one skeletal animation (with an optional sound) and completes at once or at the first
// completion of the track, then after `delayTime`. Only the first completion counts: a looping
// track completes at the end of every loop.
template <class Skeleton>
class SkeletonStepElement : public GameLogicElementBase {
public:
    engine::Ref<Skeleton> rigVisual;
    std::string animation;
    bool useCompleteTrack = false;
    int delayTime = 0;
    int trackIndex = 0;
    // Interface skeletons only: seconds into the animation it starts at (0: its beginning).
    float delta = 0;
    bool loop = false;
    bool blocked = false;
    engine::AudioClipPtr audioClip;

    template <class V>
    void Fields(V& v)
    {
        v("rigVisual", rigVisual)("animation", animation)("useCompleteTrack", useCompleteTrack)(
            "delayTime", delayTime)("trackIndex", trackIndex);
        if constexpr (std::is_same_v<Skeleton, engine::SkeletonGraphic>) v("delta", delta);
        v("loop", loop)("audioClip", audioClip);
    }
    engine::Routine Init() override;

private:
    void SetAnimation();
    engine::Routine EndElement();
};

class SkeletonAnimationElement final : public SkeletonStepElement<engine::SkeletonAnimation> {};
class SkeletonGraphicElement final : public SkeletonStepElement<engine::SkeletonGraphic> {};

extern template class SkeletonStepElement<engine::SkeletonAnimation>;
extern template class SkeletonStepElement<engine::SkeletonGraphic>;

} // namespace GameContents::Toolkit
