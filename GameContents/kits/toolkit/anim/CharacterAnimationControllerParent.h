/*
 * Declares a controller that plays a character's animations by name, with shorthands that feed
 * one-shots on track 0 into SetAnimation. The names are plain fields, so a visitor can replace the
 * defaults through Fields, and one token source ties pending follow-up work to the latest call.
 */
#pragma once
#include "GameContents/kits/toolkit/core/ToolkitBehaviour.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/async/CancellationToken.h"
#include "engine/core/Routine.h"

#include <functional>
#include <string>

namespace GameContents::Toolkit {

// A character that returns to `idle` after every one-shot on track 0 and plays `wait` when
// nothing has been set for `awaitTime` seconds. Each SetAnimation supersedes the previous one.
class CharacterAnimationControllerParent : public ToolkitBehaviour {
public:
    engine::Ref<engine::SkeletonAnimation> rigVisual;
    float awaitTime = 14;
    bool canTap = true;
    std::string idle = "idle";
    std::string wait = "wait1";
    std::string tap = "tap1";
    std::string right = "right1";
    std::string fun = "fun1";
    std::string bigFun = "fun2";
    std::string wrong = "wrong1";

    template <class V>
    void Fields(V& v)
    {
        // canTap is not listed, so it starts true whatever the visitor supplies.
        v("rigVisual", rigVisual)("awaitTime", awaitTime)("idle", idle)("wait", wait)("tap", tap)("right", right)(
            "fun", fun)("bigFun", bigFun)("wrong", wrong);
    }

    void TapAnimation();

    void BlockTap() { canTap = false; }
    void UnblockTap() { canTap = true; }
    void SetBlock() { canTap = false; }
    void SetUnblock() { canTap = true; }

    // Returns null when the track could not be set. The callback is used only for a one-shot on
    // track 0.
    engine::TrackEntryPtr SetAnimation(const std::string& name, bool loop, int trackIndex, std::function<void()> callback);
    void Right() { OneShot(right); }
    void Fun() { OneShot(fun); }
    void BigFun() { OneShot(bigFun); }
    void Wait() { OneShot(wait); }
    void Wrong() { OneShot(wrong); }
    void Idle() { OneShot(idle); }
    // Unlike TapAnimation, this neither checks nor closes canTap.
    void Tap() { OneShot(tap); }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void PlayTap();
    engine::Routine TapRoutine();
    void OneShot(const std::string& name) { SetAnimation(name, false, 0, nullptr); }
    engine::Routine IdleWait(engine::CancellationToken token);
    // Replaced on each SetAnimation, so a token taken earlier stays cancelled.
    engine::CancellationTokenSource _tokenSource;
};

} // namespace GameContents::Toolkit
