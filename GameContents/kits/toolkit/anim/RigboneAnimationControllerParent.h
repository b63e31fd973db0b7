#pragma once
#include "GameContents/kits/toolkit/core/ToolkitBehaviour.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/async/CancellationToken.h"

#include <functional>
#include <string>

namespace GameContents::Toolkit {

// A skeleton driver whose completion callbacks are dropped once a newer animation is set.
// `Skeleton` is the world skeleton or the interface skeleton graphic.
template <class Skeleton>
class RigboneControllerBase : public ToolkitBehaviour {
public:
    engine::Ref<Skeleton> rigVisual;
    std::string idle = "idle";

    template <class V>
    void Fields(V& v)
    {
        v("rigVisual", rigVisual)("idle", idle);
    }

    // `onComplete` unless superseded by then; `onEnd` always.
    engine::TrackEntryPtr SetAnimation(const std::string& name, std::function<void()> onComplete,
                                       std::function<void()> onEnd, bool looped, int trackIndex);
    engine::TrackEntryPtr SetAnimationWithTrack(const std::string& name, int trackIndex);

protected:
    void Awake() override;
    engine::CancellationTokenSource _tokenSource;
};

// Tap on the skeleton: plays `tap` on track 0 and returns to `idle`; `canTap` keeps taps apart.
// `CallbackFirst`: the interface variant runs the caller's callback before it allows the next tap.
template <class Skeleton, bool CallbackFirst>
class TapableRigboneController : public RigboneControllerBase<Skeleton> {
public:
    bool canTap = true;
    std::string tap = "tap1";

    template <class V>
    void Fields(V& v)
    {
        RigboneControllerBase<Skeleton>::Fields(v);
        v("canTap", canTap)("tap", tap);
    }

    void TapWithIdle() { TapWithIdle(0, nullptr, nullptr); }
    // The tap always plays on track 0, whatever `trackIndex` says.
    void TapWithIdle(int trackIndex, std::function<void()> action, std::function<void()> callback);
    void TapAnimation(int trackIndex);
    void SetBlock() { canTap = false; }
    void SetUnblock() { canTap = true; }

protected:
    // Not looping; at completion (unless `token` was cancelled) runs `callback`, then `idle`.
    engine::TrackEntryPtr SetAnimation(const std::string& name, int trackIndex, std::function<void()> callback,
                                       engine::CancellationToken token);
};

class RigboneAnimationControllerParent : public RigboneControllerBase<engine::SkeletonAnimation> {};
class RigboneGraphicAnimationControllerParent : public RigboneControllerBase<engine::SkeletonGraphic> {};
class TapableRigboneAnimationController final : public TapableRigboneController<engine::SkeletonAnimation, false> {};
class TapableRigboneGraphicAnimationController final : public TapableRigboneController<engine::SkeletonGraphic, true> {};

extern template class RigboneControllerBase<engine::SkeletonAnimation>;
extern template class RigboneControllerBase<engine::SkeletonGraphic>;
extern template class TapableRigboneController<engine::SkeletonAnimation, false>;
extern template class TapableRigboneController<engine::SkeletonGraphic, true>;

} // namespace GameContents::Toolkit
