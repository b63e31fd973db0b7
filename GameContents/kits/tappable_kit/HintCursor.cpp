/*
 * Counts idle time down frame by frame and, once it runs out, runs one hint as a chain of
 * coroutines: the hand appears, taps, may travel, releases and disappears. Update chooses between
 * Help and Roll, which share AppearAndTap and PlayTrack. The flag _isPlaying stops the countdown
 * from the first step of a hint to its last, so Update never starts a second one over it.
 */
#include "GameContents/kits/tappable_kit/HintCursor.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <memory>

namespace GameContents::TappableKit {

namespace {
constexpr float kAppearWait = 0.5f;
constexpr float kTravelTime = 0.5f;
constexpr float kRollWait = 1.5f;
constexpr float kArrival = 0.05f;
} // namespace

void HintCursor::Enable(bool active)
{
    // Turning the hint off only keeps Update from starting the next one; a hint already under way
    // plays to its end.
    if (form == HintTravel::Inert) return;
    _isActive = active;
    timeLeft = hintTime;
}

void HintCursor::Update()
{
    if (form == HintTravel::Inert) return;
    if (!_isActive || _isPlaying) return;
    timeLeft -= engine::Time::DeltaTime();
    if (timeLeft >= 0) return;
    if (form == HintTravel::Curve && _isRolling) StartRoutine(Roll());
    else StartRoutine(Help());
}

engine::Vector3 HintCursor::StartPoint() const
{
    if (form == HintTravel::SmoothStep) {
        auto* start = startTransform.Get();
        return start ? start->Position() : GetTransform()->Position();
    }
    return startPos;
}

engine::Routine HintCursor::PlayTrack(const std::string& state)
{
    auto* rig = rigboneAnim.Get();
    auto* data = rig ? rig->GetSkeletonData() : nullptr;
    const engine::SkeletonClip* clip = data ? data->FindAnimation(state) : nullptr;
    // A found clip implies a rig, so the second test may use it. A missing animation ends only
    // this step, and the hint goes on without it.
    if (!clip || !rig->GetAnimationState()) {
        engine::Log::Warning("[HintCursor] " + GetSceneObject()->Name() + " has no hand animation \"" + state + "\"");
        co_return;
    }
    // Shared with the listeners, which may still be called after this coroutine's own frame is
    // gone.
    auto done = std::make_shared<bool>(false);
    auto entry = rig->GetAnimationState()->SetAnimation(0, clip, false);
    entry->OnComplete().Add([done](engine::TrackEntry*) { *done = true; });
    // An interrupted track may never complete, so an interruption ends the wait too.
    entry->OnInterrupt().Add([done](engine::TrackEntry*) { *done = true; });
    while (!*done) co_yield nullptr;
}

engine::Routine HintCursor::AppearAndTap()
{
    _isPlaying = true;
    timeLeft = hintTime;
    GetTransform()->SetPosition(StartPoint());
    if (animation && appearAnim) animation->Play(appearAnim);
    co_await engine::WaitForSeconds{kAppearWait};
    co_await PlayTrack(tapState);
}

engine::Routine HintCursor::Travel()
{
    auto* hand = GetTransform();
    if (form == HintTravel::SmoothStep) {
        if (!startTransform || !endTransform) co_return;
        const engine::Vector3 from = hand->Position();
        float elapsed = 0;
        while (elapsed < kTravelTime) {
            auto* end = endTransform.Get();
            if (!end) co_return;
            // The factor 2 is 1 / kTravelTime, so the two must change together. At 0.25 s u is 0.5
            // and s is 0.25 * 2 = 0.5: half way.
            const float u = 2 * elapsed;
            const float s = std::clamp(u * u * (3 - 2 * u), 0.0f, 1.0f);
            hand->SetPosition(from + (end->Position() - from) * s);
            elapsed += engine::Time::DeltaTime();
            co_yield nullptr;
        }
        // The last pass of the loop runs with elapsed still below the travel time, so this puts
        // the hand exactly on the end.
        if (auto* end = endTransform.Get()) hand->SetPosition(end->Position());
        co_return;
    }
    if (form != HintTravel::Curve) co_return;
    // A curve ending at time 0 has no length to travel: the hand arrives at once. A curve that
    // has run out at 0 would never bring it there, so that travel ends on the end point; one that
    // ends above 0 keeps closing in until the hand is there.
    const float length = curve.EndTime();
    float p = 0;
    while ((hand->Position() - endPos).Magnitude() > kArrival) {
        if (length <= 0 || (p >= 1 && curve.Evaluate(p) <= 0)) {
            hand->SetPosition(endPos);
            break;
        }
        p += engine::Time::DeltaTime() / length;
        const float c = std::clamp(curve.Evaluate(p), 0.0f, 1.0f);
        const engine::Vector3 at = hand->Position();
        // Closes the share c of the distance still left, not of the whole way: with c at 0.5 a gap
        // of 8 becomes 4, then 2.
        hand->SetPosition(at + (endPos - at) * c);
        co_yield nullptr;
    }
}

engine::Routine HintCursor::Help()
{
    co_await AppearAndTap();
    co_await Travel();
    co_await PlayTrack(releaseState);
    if (animation && disappearAnim) animation->Play(disappearAnim);
    // Cleared without waiting for the disappearing clip, so the countdown resumes while that still
    // plays.
    _isPlaying = false;
}

engine::Routine HintCursor::Roll()
{
    co_await AppearAndTap();
    if (animation && rollAnim) {
        animation->SetClip(rollAnim);
        animation->Play(rollAnim);
    }
    co_await engine::WaitForSeconds{kRollWait};
    co_await PlayTrack(releaseState);
    if (animation && disappearAnim) animation->Play(disappearAnim);
    _isPlaying = false;
}

} // namespace GameContents::TappableKit
