/*
 * Drives a character's skeleton so that a one-shot on track 0 falls back to the idle loop and a
 * waiting animation plays after a quiet spell. Taps, outside requests and the waiting animation go
 * through SetAnimation, which cancels the current token and issues a new one. The completion
 * handler and IdleWait each hold the token of their own call and stop once it is cancelled.
 */
#include "GameContents/kits/toolkit/anim/CharacterAnimationControllerParent.h"

#include "GameContents/kits/toolkit/core/ModuleContext.h"

#include "GameContents/kits/toolkit/anim/SkeletonTracks.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace GameContents::Toolkit {

void CharacterAnimationControllerParent::Awake()
{
    if (!rigVisual) rigVisual = GetComponent<engine::SkeletonAnimation>();
    StartRoutine(IdleWait(_tokenSource.Token()));
}

void CharacterAnimationControllerParent::OnDisable() { _tokenSource.Cancel(); }

void CharacterAnimationControllerParent::TapAnimation()
{
    if (Context().Profile().helpers.tapAnimationRoutine) {
        // Started as a routine, so a tap on an inactive character does nothing.
        if (GetSceneObject()->ActiveInHierarchy()) StartRoutine(TapRoutine());
        return;
    }
    PlayTap();
}

engine::Routine CharacterAnimationControllerParent::TapRoutine()
{
    PlayTap();
    co_return;
}

void CharacterAnimationControllerParent::PlayTap()
{
    if (!canTap) return;
    canTap = false;
    engine::Ref<CharacterAnimationControllerParent> self(this);
    SetAnimation(tap, false, 0, [self] {
        if (self) self->canTap = true;
    });
}

engine::TrackEntryPtr CharacterAnimationControllerParent::SetAnimation(const std::string& name, bool loop,
                                                                       int trackIndex, std::function<void()> callback)
{
    _tokenSource.Cancel();
    _tokenSource = engine::CancellationTokenSource();
    engine::SkeletonAnimation* skeleton = rigVisual.Get();
    auto entry = SetTrack(skeleton, trackIndex, name, loop);
    if (!entry) return nullptr;
    // Looped and other-track animations leave here: the callback is not attached and no idle wait
    // starts.
    if (trackIndex != 0 || loop) {
        skeleton->ApplyState();
        return entry;
    }
    // Not tied to the token, so a superseding SetAnimation does not suppress this callback.
    if (callback)
        entry->OnEnd().Add([callback](engine::TrackEntry*) { callback(); });
    engine::CancellationToken token = _tokenSource.Token();
    engine::Ref<engine::SkeletonAnimation> visual(skeleton);
    const std::string idleName = idle;
    entry->OnComplete().Add([token, visual, idleName](engine::TrackEntry*) {
        if (token.IsCancellationRequested() || !visual) return;
        // Set directly, since SetAnimation would cancel the token and with it the running idle
        // wait.
        SetTrack(visual.Get(), 0, idleName, true);
        UpdateByZero(visual.Get());
    });
    UpdateByZero(skeleton);
    // The count starts with the one-shot, not at its end: with awaitTime 14, a 2-second animation
    // leaves about 12 seconds of idle.
    if (GetSceneObject()->ActiveInHierarchy() && Enabled()) StartRoutine(IdleWait(token));
    return entry;
}

engine::Routine CharacterAnimationControllerParent::IdleWait(engine::CancellationToken token)
{
    float remaining = awaitTime;
    for (;;) {
        if (token.IsCancellationRequested()) co_return;
        if (remaining <= 0) {
            // This cancels the token the routine itself holds and starts the next wait, so the
            // routine ends here.
            SetAnimation(wait, false, 0, nullptr);
            co_return;
        }
        co_await engine::WaitForEndOfFrame{};
        remaining -= engine::Time::DeltaTime();
    }
}

} // namespace GameContents::Toolkit
