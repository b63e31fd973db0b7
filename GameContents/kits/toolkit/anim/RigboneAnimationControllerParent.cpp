/*
 * Plays named animations on either a world or an interface skeleton from one template body. The
 * base class guards completion callbacks with a token renewed by each SetAnimation. The tapable
 * class builds on it, wrapping the caller's callback so that the idle loop follows on track 0, and
 * gates taps with canTap. SetAnimationWithTrack is the bare route: it leaves the token alone and
 * adds no callbacks or idle.
 */
#include "GameContents/kits/toolkit/anim/RigboneAnimationControllerParent.h"

#include "GameContents/kits/toolkit/anim/SkeletonTracks.h"

#include "engine/core/SceneObject.h"
#include "engine//core/Log.h"

namespace GameContents::Toolkit {

template <class Skeleton>
void RigboneControllerBase<Skeleton>::Awake()
{
    if (!rigVisual) rigVisual = this->template GetComponent<Skeleton>();
}

template <class Skeleton>
engine::TrackEntryPtr RigboneControllerBase<Skeleton>::SetAnimation(const std::string& name,
                                                                    std::function<void()> onComplete,
                                                                    std::function<void()> onEnd, bool looped,
                                                                    int trackIndex)
{
    // Cancelled before the track is set, so an earlier completion is dropped even when this call
    // returns null.
    _tokenSource.Cancel();
    _tokenSource = engine::CancellationTokenSource();
    auto entry = SetTrack(rigVisual.Get(), trackIndex, name, looped);
    if (!entry) return nullptr;
    engine::CancellationToken token = _tokenSource.Token();
    if (onComplete)
        entry->OnComplete().Add([token, onComplete](engine::TrackEntry*) {
            if (!token.IsCancellationRequested()) onComplete();
        });
    // No token check here: unlike onComplete, onEnd is not suppressed by a later SetAnimation.
    if (onEnd) entry->OnEnd().Add([onEnd](engine::TrackEntry*) { onEnd(); });
    rigVisual->ApplyState();
    return entry;
}

template <class Skeleton>
engine::TrackEntryPtr RigboneControllerBase<Skeleton>::SetAnimationWithTrack(const std::string& name, int trackIndex)
{
    auto entry = SetTrack(rigVisual.Get(), trackIndex, name, false);
    if (entry) rigVisual->ApplyState();
    return entry;
}

template <class Skeleton, bool CallbackFirst>
engine::TrackEntryPtr TapableRigboneController<Skeleton, CallbackFirst>::SetAnimation(const std::string& name,
                                                                                      int trackIndex,
                                                                                      std::function<void()> callback,
                                                                                      engine::CancellationToken token)
{
    engine::Ref<TapableRigboneController> self(this);
    return RigboneControllerBase<Skeleton>::SetAnimation(
        name,
        [self, callback, token] {
            // Two tokens apply: the base has already tested its own, and this one is the caller's.
            // The callback runs even if the controller is gone; only the idle needs it.
            if (token.CanBeCanceled() && token.IsCancellationRequested()) return;
            if (callback) callback();
            if (!self) return;
            SetTrack(self->rigVisual.Get(), 0, self->idle, true);
            UpdateByZero(self->rigVisual.Get());
        },
        nullptr, false, trackIndex);
}

template <class Skeleton, bool CallbackFirst>
void TapableRigboneController<Skeleton, CallbackFirst>::TapWithIdle(int, std::function<void()> action,
                                                                    std::function<void()> callback)
{
    engine::Log::Info("!!!!!!!!!");
    if (!canTap) return;
    // Closed before action runs, so an action that taps again is turned away by the check above.
    canTap = false;
    if (action) action();
    engine::Ref<TapableRigboneController> self(this);
    SetAnimation(tap, 0,
                 [self, callback] {
                     // The order decides whether callback may tap again. With CallbackFirst true,
                     // a TapWithIdle from inside it finds canTap false and returns; with false,
                     // the gate is already open and the tap is accepted.
                     if (CallbackFirst) {
                         if (callback) callback();
                         if (self) self->canTap = true;
                     } else {
                         if (self) self->canTap = true;
                         if (callback) callback();
                     }
                 },
                 engine::CancellationToken::None());
}

template <class Skeleton, bool CallbackFirst>
void TapableRigboneController<Skeleton, CallbackFirst>::TapAnimation(int trackIndex)
{
    if (!canTap) return;
    canTap = false;
    auto entry = this->SetAnimationWithTrack(tap, trackIndex);
    engine::Ref<TapableRigboneController> self(this);
    if (!entry) {
        // No entry means no OnEnd to reopen the gate, so it is reopened here.
        canTap = true;
        return;
    }
    entry->OnEnd().Add([self](engine::TrackEntry*) {
        if (self) self->canTap = true;
    });
}

// The template bodies live in this source file, so using them elsewhere with a skeleton type or
// callback order not instantiated here would fail to link.
template class RigboneControllerBase<engine::SkeletonAnimation>;
template class RigboneControllerBase<engine::SkeletonGraphic>;
template class TapableRigboneController<engine::SkeletonAnimation, false>;
template class TapableRigboneController<engine::SkeletonGraphic, true>;

} // namespace GameContents::Toolkit
